#!/usr/bin/env bash
# Line-up from the main menu: the squad before any formation, the tactics
# menu (a key it ignores, then "a" for 5-5-0), the marks it leaves on the
# squad screen, and the club list ("c" opens club 12).
source "$(dirname "$0")/lib.sh"

count_on_screen() { screen_text | grep -c -E -- "$1" || true; }

start_game
new_game 2 "Ana" 3
club="$(screen_row 3)"
club="${club#Ana - }"

# Before any formation: no marks, starters' average 0.
send_keys 1
wait_for "ENTER -> continuar"
assert_row 1 "$club"
[[ "$(screen_row 3)" == "P  Nome                      Id   For  Gol  TGl  Tit" ]] || fail "column heads"
(($(count_on_screen "Titular *$") == 0)) || fail "a mark before any formation"
[[ "$(screen_row 22)" == "Força média dos jogadores: "*", Titulares: 0" ]] || fail "averages before any formation"
send_keys Enter
wait_for "MENU PRINCIPAL"

send_keys 2
wait_for "Tácticas de jogo"
assert_row 12 "A - 5-5-0"
press B
assert_row 1 "Tácticas de jogo"
send_keys a
wait_for "MENU PRINCIPAL"

send_keys 1
wait_for "ENTER -> continuar"
(($(count_on_screen "Titular *$") == 11)) || fail "11 starters expected"
(($(count_on_screen "Suplente *$") == 5)) || fail "5 substitutes expected"
# 5-5-0: the four forwards (rows 17..20) sit on the bench.
for row in 17 18 19 20; do
  [[ "$(screen_row "$row")" == A*Suplente ]] || fail "row $row should be a forward on the bench"
done
# "Titular" green, "Suplente" red.
screen_colours | grep -q $'\e\\[32mTitular' || fail "Titular is not green"
screen_colours | grep -q $'\e\\[31mSuplente' || fail "Suplente is not red"
[[ "$(screen_row 22)" != *", Titulares: 0" ]] || fail "starters' average still 0"
send_keys Enter
wait_for "MENU PRINCIPAL"

send_keys 3
wait_for "Plantéis"
assert_row 5 "3 - $club"
other="$(screen_row 14)"
other="${other#C - }"
press f
assert_row 1 "Plantéis"
send_keys c
wait_for "ENTER -> continuar"
assert_row 1 "$other"
send_keys Enter
wait_for "MENU PRINCIPAL"
echo "ok"
