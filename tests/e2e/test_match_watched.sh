#!/usr/bin/env bash
# A matchday with two matches watched (waits are instant here): the fixture
# list with the user's pairing in yellow, the line-up screen and its watch
# question, the match screen with the commentary found in the bundled data,
# the results and the next matchday on the menu.
source "$(dirname "$0")/lib.sh"

start_game
new_game 2 "Ana" 3
club="$(screen_row 3)"
club="${club#Ana - }"

to_first_matchday
assert_row 3 "1ª Jornada"
# Club 3 plays in pairing 2 (3-4), row 6.
assert_row 6 "$club - $(screen_row 6 | sed "s/^$club - //")"
[[ "$(cell_style 6 1)" == "93 40 0" ]] || fail "the user's pairing is not yellow: $(cell_style 6 1)"
[[ "$(cell_style 5 1)" == "97 40 0" ]] || fail "another pairing is not white: $(cell_style 5 1)"
first_home="$(screen_row 5 | sed 's/ - .*//')"
send_keys Enter

# Fixture 1: not the user's. Upper-case answers are ignored.
wait_for "Quer ver este jogo (s/n) :"
assert_row 1 "Próximo jogo:"
assert_row 3 ""
[[ "$(screen_row 5)" == "    $first_home"* ]] || fail "home club not at (5,5)"
[[ "$(screen_row 8)" == "1 - (G) "* ]] || fail "line-up row 8"
[[ "$(screen_row 18)" == "11 - (A) "* || "$(screen_row 18)" == "11 - (M) "* ]] || fail "line-up row 18"
press S N
assert_row 24 "Quer ver este jogo (s/n) :"
send_keys s
wait_for "Fim do Jogo"
[[ "$(screen_row 13)" == "                                  Fim do Jogo" ]] || fail "\"Fim do Jogo\" not at (35,13)"
row1="$(screen_row 1)"
[[ "$row1" =~ ^9[0-4]\ min\. ]] || fail "final minute: $row1"
[[ "${row1:71:4}" == "Int:" ]] || fail "half-time score not at column 72: $row1"
[[ "${row1:29:7}" == "${first_home: -7}" ]] || fail "home club does not end at column 36: $row1"
[[ "$(screen_row 5)" =~ ^Remates:\ [0-9]+\ .*Remates:\ [0-9]+$ ]] || fail "shot counts: $(screen_row 5)"
row5="$(screen_row 5)"
[[ "${row5:68:9}" == "Remates: " ]] || fail "away shots not at column 69: $row5"
screen_text | grep -q "Sem comentários" && fail "the bundled commentary was not found"
assert_row 24 "ENTER -> continuar"
send_keys Enter

# Fixture 2: the user's club.
wait_for "Quer ver este jogo (s/n) :"
assert_row 3 "Jogo da sua equipa - ($club)"
[[ "$(cell_style 3 1)" == "93 40 0" ]] || fail "own match line not yellow"
send_keys s
wait_for "Fim do Jogo"
screen_text | grep -q "Sem comentários" && fail "the bundled commentary was not found"
send_keys Enter

for _ in 3 4 5 6 7; do
  wait_for "Quer ver este jogo (s/n) :"
  send_keys n
  wait_for "Fim do Jogo"
  send_keys Enter
done

wait_for "1ª Jornada - Resultados"
for row in 3 4 5 6 7 8 9; do
  [[ "$(screen_row "$row")" =~ ^.+\ [0-9]+-[0-9]+\ .+$ ]] || fail "result row $row: $(screen_row "$row")"
done
send_keys Enter
wait_for "MENU PRINCIPAL"
wait_for "6 - 2ª Jornada"
