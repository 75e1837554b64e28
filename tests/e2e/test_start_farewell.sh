#!/usr/bin/env bash
# The farewell stays on the normal screen once the game has ended (also
# with the waits off): its rows, up to the last that holds anything, in the
# terminal's character set, the warning about a refused saved game in red.
# A game ended by a signal leaves nothing behind.
source "$(dirname "$0")/lib.sh"

# The rows of the pane after the game, without the line tmux adds at the
# bottom of a dead pane (which scrolls the first row into the history).
after_game() { tm capture-pane -p -S - -t "$E2E_PANE" | grep -v '^Pane is dead'; }
after_game_colours() { tm capture-pane -p -e -S - -t "$E2E_PANE" | grep -v '^Pane is dead'; }

start_game_in_shell
new_game 1 "Rui"
send_keys '*'
wait_for "Quer gravar o jogo (s/n) :"
send_keys n
wait_for "exit status"
[[ "$(terminal_flags)" == "0 1 0" ]] || fail "the terminal was not given back: $(terminal_flags)"
farewell="$(after_game)"
[[ "$(sed -n 1p <<<"$farewell")" == "Obrigado por jogar Bolanova v1.1" ]] || fail "row 1 after the game: $(sed -n 1p <<<"$farewell")"
[[ -z "$(sed -n 2p <<<"$farewell")" ]] || fail "row 2 after the game is not blank"
# The game has no website: its row stays empty.
[[ -z "$(sed -n 3p <<<"$farewell")" ]] || fail "row 3 after the game: $(sed -n 3p <<<"$farewell")"
[[ -z "$(sed -n 4p <<<"$farewell")" ]] || fail "row 4 after the game is not blank"
[[ "$(sed -n 5p <<<"$farewell")" == "Programado por "?* ]] || fail "row 5 after the game: $(sed -n 5p <<<"$farewell")"
# The shell's own lines come right after the farewell's last row.
[[ "$(sed -n 6,7p <<<"$farewell")" == $'terminal modes restored\nexit status 0' ]] || fail "after the farewell: $(sed -n 6,7p <<<"$farewell")"
after_game_colours | grep -q $'\e\\[' && fail "the farewell's plain rows came out in colours"
tm kill-server

# A refused saved game: the warning stays, in red.
E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
sed '28s/.*/0\r/' "$E2E_ROOT/tests/savegame/fixtures/acentos.sav" >jornada.sav
start_game
load_at_start "jornada"
status="$(wait_exit)"
[[ "$status" == 0 ]] || fail "exit status $status"
farewell="$(after_game)"
[[ "$(sed -n 1p <<<"$farewell")" == "Obrigado por jogar Bolanova v1.1" ]] || fail "row 1 after the refused game: $(sed -n 1p <<<"$farewell")"
[[ "$(sed -n 7p <<<"$farewell")" == "Não brinque com os jogos gravados..." ]] || fail "row 7 after the refused game: $(sed -n 7p <<<"$farewell")"
after_game_colours | grep -q $'^\e\\[31mNão brinque com os jogos gravados\\.\\.\\.' ||
  fail "the warning is not red:"$'\n'"$(after_game_colours | cat -v)"
after_game_colours | grep -q '^Obrigado por jogar Bolanova v1.1$' || fail "the farewell is not in the terminal's own colours"
tm kill-server

# Without colours the warning is still there, plain; in an ASCII locale
# without its accents.
E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
GAME_ENV=(NO_COLOR=1 LANG=C LC_ALL=C)
start_game
load_at_start "jornada"
status="$(wait_exit)"
farewell="$(after_game)"
[[ "$(sed -n 7p <<<"$farewell")" == "Nao brinque com os jogos gravados..." ]] || fail "row 7 in ASCII: $(sed -n 7p <<<"$farewell")"
after_game_colours | grep -q $'\e\\[' && fail "colours with NO_COLOR"
tm kill-server

# A signal: nothing stays.
E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
GAME_ENV=()
start_game
new_game 1 "Rui"
kill -TERM "$(game_pid)"
status="$(wait_exit)"
[[ "$status" == 143 ]] || fail "SIGTERM gave status $status"
[[ -z "$(after_game | tr -d '[:space:]')" ]] || fail "a game ended by a signal left: $(after_game)"
echo "ok"
