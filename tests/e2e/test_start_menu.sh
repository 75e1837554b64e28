#!/usr/bin/env bash
# The main menu after a new game: its rows, the sound switch, the about
# screen, and keys it does not accept.
source "$(dirname "$0")/lib.sh"

menu_items=(
  "1 - Ver plantel" "2 - Tácticas" "3 - Ver outras equipas" "4 - Classificação" "5 - Estatísticas"
  "6 - 1ª Jornada" "7 - Histórico" "8 - Selecção Nacional" "9 - Captações" "P - Ver Próxima Jornada"
  "A - Acerca do jogo" "G - Gravar jogo" "C - Carregar jogo" "S - Ligar Som" "* - Sair"
)

start_game
new_game 2 "Rui" 1
club="$(data_line equipas.pt 3)"
assert_row 1 "MENU PRINCIPAL"
assert_row 2 ""
assert_row 3 "Rui - $club"
assert_row 4 ""
for i in "${!menu_items[@]}"; do assert_row $((i + 5)) "${menu_items[$i]}"; done
assert_row 24 "Escolha:"
[[ "$(cell_style 1 1)" == "93 40 0" ]] || fail "the menu title is not yellow"
[[ "$(cell_style 5 1)" == "97 40 0" ]] || fail "the menu items are not white"

# Keys the menu does not take change nothing.
press x Z 0 Escape F5 Down Enter
assert_row 1 "MENU PRINCIPAL"
assert_row 18 "S - Ligar Som"

# S switches the sound and the item says so.
send_keys S
wait_for_row 18 "S - Desligar Som"
assert_row 19 "* - Sair"
send_keys s
wait_for_row 18 "S - Ligar Som"

# The about screen.
send_keys A
wait_for "Acerca do jogo:"
assert_row 1 "Acerca do jogo:"
assert_row 3 "Bolanova"
assert_row 5 "Versão 1.1"
[[ "$(row_trimmed 7)" == "Programado por "?* ]] || fail "row 7 is \"$(screen_row 7)\""
# No website or e-mail address: their rows stay empty, the others in place.
[[ -z "$(row_trimmed 9)" ]] || fail "row 9 (no website) is \"$(screen_row 9)\""
[[ -z "$(row_trimmed 11)" ]] || fail "row 11 (no e-mail) is \"$(screen_row 11)\""
assert_row 24 "ENTER -> continuar"
[[ "$(cell_style 3 1)" == "93 40 0" ]] || fail "the product name is \"$(cell_style 3 1)\", not yellow"
[[ "$(cell_style 5 1)" == "95 40 0" ]] || fail "the version is \"$(cell_style 5 1)\", not light magenta"
[[ "$(cell_style 7 1)" == "95 40 0" ]] || fail "the credit is not light magenta"
[[ "$(cell_style 24 1)" == "97 40 0" ]] || fail "the prompt is not white"
press a
assert_row 1 "Acerca do jogo:"
send_keys Enter
wait_for "MENU PRINCIPAL"
assert_row 18 "S - Ligar Som"
tm kill-server

# Started with -sound, the menu offers to switch it off.
E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
start_game -sound
new_game 1 "Rui"
assert_row 18 "S - Desligar Som"
tm kill-server

# "--sound" as well. (Other spellings are refused: test_start_arguments.sh.)
E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
start_game --sound
new_game 1 "Rui"
assert_row 18 "S - Desligar Som"
tm kill-server
echo "ok"
