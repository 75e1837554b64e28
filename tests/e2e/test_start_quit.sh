#!/usr/bin/env bash
# "*" from the menu: the save question ignores other keys, "n" shows the
# farewell for the two-second wait, and the game ends with status 0. The
# wait sleeps between readings of the clock instead of keeping a processor
# busy.
source "$(dirname "$0")/lib.sh"

GAME_ENV=(BOLANOVA_NO_WAIT=)
start_game
new_game 1 "Rui"
pid="$(game_pid)"
send_keys '*'
wait_for "Quer gravar o jogo (s/n) :"
assert_row 1 "Gravar o jogo"
assert_row 3 "Quer gravar o jogo (s/n) :"
press x 1 Enter Escape
assert_row 3 "Quer gravar o jogo (s/n) :"
send_keys n
wait_for "Obrigado por jogar Bolanova v1.1"

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
sleep 0.1
first="$(ticks)"
sleep 0.5
second="$(ticks)"

assert_row 1 "Obrigado por jogar Bolanova v1.1"
assert_row 2 ""
[[ -z "$(row_trimmed 3)" ]] || fail "row 3 (no website) is \"$(screen_row 3)\""
[[ "$(row_trimmed 5)" == "Programado por "?* ]] || fail "row 5 is \"$(screen_row 5)\""
[[ -z "$(screen_row 7)" ]] || fail "row 7 holds \"$(screen_row 7)\""
# Half a second of a busy wait would be some 50 ticks.
(( second - first <= 10 )) || fail "the farewell wait used $((second - first)) ticks of processor time in 0.5 s"

status="$(wait_exit 5)"
[[ "$status" == 0 ]] || fail "exit status $status"
echo "ok"
