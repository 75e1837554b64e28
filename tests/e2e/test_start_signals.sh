#!/usr/bin/env bash
# A signal that asks the game to end gives the terminal back as it was
# (modes, normal screen, cursor) and ends with 128 + the signal; so does a
# crash, which dies of its signal.
source "$(dirname "$0")/lib.sh"

# signal, how it is sent, expected status
cases=(
  "TERM kill 143"
  "HUP kill 129"
  "INT key 130"
  "SEGV kill 139"
  "ABRT kill 134"
)
for c in "${cases[@]}"; do
  read -r signal how expected <<<"$c"
  E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
  start_game_in_shell
  new_game 1 "Rui"
  [[ "$(terminal_flags)" == "1 0 1" ]] || fail "while playing the flags are $(terminal_flags)"
  if [[ "$how" == key ]]; then
    send_keys C-c
  else
    kill -s "$signal" "$(game_child_pid)"
  fi
  wait_for "exit status"
  screen_text | grep -qx "terminal modes restored" || fail "SIG$signal: the terminal modes changed"
  screen_text | grep -qx "exit status $expected" || fail "SIG$signal: expected exit status $expected"
  [[ "$(terminal_flags)" == "0 1 0" ]] || fail "SIG$signal: after the game the flags are $(terminal_flags)"
  tm kill-server
done

# A signal during a wait ends the wait at once: the farewell would otherwise
# wait its two seconds and end with status 0.
E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
GAME_ENV=(BOLANOVA_NO_WAIT=)
start_game
new_game 1 "Rui"
send_keys '*'
wait_for "Quer gravar o jogo"
send_keys n
wait_for "Obrigado por jogar"
kill -TERM "$(game_pid)"
status="$(wait_exit)"
[[ "$status" == 143 ]] || fail "a SIGTERM during the farewell wait gave status $status"
echo "ok"
