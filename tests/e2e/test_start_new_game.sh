#!/usr/bin/env bash
# A new game with the bundled data set, from an empty directory: career mode
# gives one of the four weakest clubs; club choice gives the club picked.
source "$(dirname "$0")/lib.sh"

clubs=()
for n in $(seq 3 16); do clubs+=("$(data_line equipas.pt "$n")"); done

# Career mode.
start_game
wait_for "Bolanova"
send_keys Enter
wait_for "Quer carregar um jogo gravado"
send_keys n
wait_for "Nacionalidade das equipas"
wait_for "$(data_line equipas.pt 1) ($(data_line equipas.pt 2))"
type_text "pt"
send_keys Enter
wait_for "Modos de jogo"
assert_row 3 "1 - Modo Carreira"
assert_row 4 "2 - Modo Selecção de equipa"
send_keys 1
wait_for "Escreva o seu nome"
type_text "João Conceição"
wait_for "Escreva o seu nome: João Conceição"
# The cursor shows during line input, just after the text (x and y from 0).
cursor="$(tm display-message -p -t "$E2E_PANE" '#{cursor_flag} #{cursor_x} #{cursor_y}')"
[[ "$cursor" == "1 34 2" ]] || fail "during the name the cursor is \"$cursor\""
send_keys BSpace BSpace
wait_for_row_is 3 "Escreva o seu nome: João Conceiç"
type_text "ão"
send_keys Enter
wait_for "Boa sorte!"
assert_row 1 "João Conceição:"
assert_row 2 "$(printf '%27s' '')Você foi contratado pelo"
club="$(row_trimmed 4)"
career_ok=0
for k in 10 11 12 13; do [[ "$club" == "${clubs[$k]}" ]] && career_ok=1; done
((career_ok)) || fail "career club \"$club\" is not one of the four last clubs of equipas.pt"
[[ "$(row_start 4)" == $((40 - ${#club} / 2)) ]] || fail "the club is not centred on row 4"
assert_row 6 "$(printf '%20s' '')para treinar as camadas jovens do clube"
assert_row 8 "$(printf '%34s' '')Boa sorte!"
assert_row 24 "ENTER -> continuar"
send_keys Enter
wait_for "MENU PRINCIPAL"
assert_row 3 "João Conceição - $club"
assert_row 10 "6 - 1ª Jornada"
[[ "$(tm display-message -p -t "$E2E_PANE" '#{cursor_flag}')" == 0 ]] || fail "the cursor shows on the menu"

tm kill-server
while tm has-session 2>/dev/null; do sleep 0.05; done

# Club choice: 'A' is the tenth club, '3' the third.
for pick in "A:9" "3:2" "e:13"; do
  key="${pick%%:*}"
  index="${pick##*:}"
  E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
  start_game
  new_game 2 "Ana" "$key"
  assert_row 3 "Ana - ${clubs[$index]}"
  tm kill-server
done
echo "ok"
