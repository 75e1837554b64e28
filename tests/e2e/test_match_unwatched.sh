#!/usr/bin/env bash
# A matchday with no match watched: "P" first shows the round without
# playing it, then "6" plays it; each match still ends on its final screen
# with the Enter prompt, the results follow and the menu moves on.
source "$(dirname "$0")/lib.sh"

start_game
new_game 2 "Rui" 5
send_keys 2
wait_for "Tácticas de jogo"
send_keys 1
wait_for "MENU PRINCIPAL"

# "P": the fixtures only.
send_keys P
wait_for "Jogos de hoje"
assert_row 3 "1ª Jornada"
fixtures=()
for row in 5 6 7 8 9 10 11; do fixtures+=("$(screen_row "$row")"); done
send_keys Enter
wait_for "MENU PRINCIPAL"
wait_for "6 - 1ª Jornada"

send_keys 6
wait_for "Jogos de hoje"
for i in 0 1 2 3 4 5 6; do assert_row $((5 + i)) "${fixtures[$i]}"; done
send_keys Enter
for i in 0 1 2 3 4 5 6; do
  wait_for "Quer ver este jogo (s/n) :"
  home="${fixtures[$i]% - *}"
  away="${fixtures[$i]#* - }"
  [[ "$(screen_row 5)" == "    $home"* ]] || fail "fixture $((i + 1)): home club $(screen_row 5)"
  row5="$(screen_row 5)"
  [[ "${row5:34}" == "$away" ]] || fail "fixture $((i + 1)): away club $row5"
  send_keys n
  wait_for "Fim do Jogo"
  assert_row 24 "ENTER -> continuar"
  row1="$(screen_row 1)"
  [[ "$row1" == *"$home "[0-9]* ]] || fail "fixture $((i + 1)): home club not on the score line: $row1"
  [[ "${row1:43}" == "$away"* ]] || fail "fixture $((i + 1)): away club not at column 44: $row1"
  # An unwatched match has no commentary at all, so no notice either.
  screen_text | grep -q "Sem comentários" && fail "commentary notice in an unwatched match"
  # A key other than Enter leaves the final screen where it is.
  press x
  assert_row 13 "                                  Fim do Jogo"
  send_keys Enter
done

wait_for "1ª Jornada - Resultados"
assert_row 2 ""
for i in 0 1 2 3 4 5 6; do
  home="${fixtures[$i]% - *}"
  away="${fixtures[$i]#* - }"
  [[ "$(screen_row $((3 + i)))" =~ ^"$home "[0-9]+-[0-9]+" $away"$ ]] || fail "result $((i + 1)): $(screen_row $((3 + i)))"
done
send_keys Enter
wait_for "MENU PRINCIPAL"
wait_for "6 - 2ª Jornada"
wait_for "P - Ver Próxima Jornada"

send_keys P
wait_for "Jogos de hoje"
assert_row 3 "2ª Jornada"
send_keys Enter
wait_for "MENU PRINCIPAL"
wait_for "6 - 2ª Jornada"
