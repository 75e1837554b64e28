#!/usr/bin/env bash
# How the program refuses to start, and --help / --version: each with a
# message that says why, and the right status.
source "$(dirname "$0")/lib.sh"

expect_refusal() {  # expected text on standard error, then the command
  local text="$1" status=0
  shift
  "$@" >out.txt 2>err.txt || status=$?
  [[ "$status" == 1 ]] || fail "$* ended with status $status"
  grep -qF -- "$text" err.txt || fail "$*: standard error holds \"$(cat err.txt)\""
  [[ ! -s out.txt ]] || fail "$*: wrote to standard output: $(cat out.txt)"
}

# Not on a terminal.
expect_refusal "a entrada e a saída padrão têm de ser um terminal" "$BOLANOVA_BIN" </dev/null
expect_refusal "a entrada e a saída padrão têm de ser um terminal" "$BOLANOVA_BIN" -sound </dev/null
# A seed that is no number.
expect_refusal 'BOLANOVA_SEED tem de ser um número inteiro' env BOLANOVA_SEED=abc "$BOLANOVA_BIN" </dev/null

# --help and --version work anywhere.
status=0
"$BOLANOVA_BIN" --help </dev/null >out.txt 2>err.txt || status=$?
[[ "$status" == 0 && ! -s err.txt ]] || fail "--help: status $status, $(cat err.txt)"
for text in "-sound" "* sair" "equipas.XXX" "PATH" ".sav" "BOLANOVA_SEED" "BOLANOVA_NO_WAIT" "BOLANOVA_TONE_LOG" \
  "BOLANOVA_DATADIR" "BOLANOVA_RECORD"; do
  grep -qF -- "$text" out.txt || fail "--help does not mention $text"
done
status=0
"$BOLANOVA_BIN" --version </dev/null >out.txt 2>err.txt || status=$?
[[ "$status" == 0 ]] || fail "--version: status $status"
grep -q '^Bolanova 1\.1' out.txt || fail "--version says \"$(cat out.txt)\""

# Standard input on the terminal, standard output into a file. (The shell
# stays after the game, so the message is not scrolled away by tmux's own
# notice of a dead pane.)
E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
e2e_server
tm new-session -d -s game -x 80 -y 25 -c "$E2E_DIR" \
  "$(e2e_command | sed 's/^exec //') >piped.txt; echo \"exit status \$?\"; exec sleep 600"
wait_for "exit status 1"
wait_for "têm de ser um terminal"
[[ ! -s piped.txt ]] || fail "the game wrote to the file: $(cat piped.txt)"
tm kill-server

# On a terminal, but one the game cannot use, or a tone log it cannot
# write: the message stays readable on the normal screen, and the terminal
# is as it was.
cases=(
  "TERM=nonsense|o terminal \"nonsense\" é desconhecido"
  "TERM=dumb|o terminal \"dumb\" não sabe mover o cursor: use a opção --screen-reader"
  "TERM=|a variável TERM não está definida"
  "BOLANOVA_TONE_LOG=no/such/dir/tons.log|no/such/dir/tons.log: ficheiro ou directório inexistente"
)
for c in "${cases[@]}"; do
  E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
  GAME_ENV=("${c%%|*}")
  start_game_in_shell
  wait_for "exit status"
  screen_text | grep -qx "exit status 1" || fail "${c%%|*}: not status 1"
  screen_text | grep -qx "terminal modes restored" || fail "${c%%|*}: the terminal modes changed"
  [[ "$(screen_row 1)" == "bolanova: ${c#*|}"* ]] || fail "${c%%|*}: the message is \"$(screen_row 1)\""
  [[ "$(terminal_flags)" == "0 1 0" ]] || fail "${c%%|*}: the terminal was left with flags $(terminal_flags)"
  tm kill-server
done

# Where the full screen cannot be drawn, the game line by line, which the
# refusal points to, plays: the title is said and its Enter taken.
E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
GAME_ENV=(TERM=dumb)
start_game_in_shell --screen-reader
wait_for "ENTER para continuar"
screen_text | grep -qx "Bolanova" || fail "TERM=dumb --screen-reader: the title is not said"
send_keys Enter
wait_for "Quer carregar um jogo gravado (s ou n) :"
kill -s TERM "$(game_child_pid)"
wait_for "exit status"
screen_text | grep -qx "exit status 143" || fail "TERM=dumb --screen-reader: not ended by SIGTERM"
screen_text | grep -qx "terminal modes restored" || fail "TERM=dumb --screen-reader: the terminal modes changed"
echo "ok"
