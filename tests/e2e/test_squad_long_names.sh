#!/usr/bin/env bash
# A player renamed to 40 characters (the cheat screen) is cut to the width
# of his column on the scouting swap screen and on the national selection,
# as on the squad screen: the numbers and the club after him stay whole.
source "$(dirname "$0")/lib.sh"

long="Bartolomeu Fernandes Albuquerque Pereira"
((${#long} == 40)) || fail "the name is ${#long} characters long"

start_game
new_game 2 "Ana" 1
club="$(screen_row 3)"
club="${club#Ana - }"

cheat() {
  send_keys C-r
  wait_for_row 1 "Truques"
  type_text "$1"
  send_keys Enter
}
# The goalkeeper in slot 1 gets the long name and the top strength, so that
# he leads his age's selection (ties go to the first club, his).
cheat "pineapple"
wait_for_row 5 "Nº:"
type_text 1
send_keys Enter
wait_for_row 6 "Novo nome:"
type_text "$long"
send_keys Enter
wait_for "MENU PRINCIPAL"
cheat "lantern"
wait_for_row 5 "Nº:"
type_text 1
send_keys Enter
wait_for_row 6 "Força:"
type_text 100
send_keys Enter
wait_for "MENU PRINCIPAL"

# The swap screen: the name from column 8, cut one cell before the age at 35.
send_keys 9
wait_for "Quer contratar este jogador (s/n) :"
send_keys s
wait_for "Jogador a trocar (0 - Nenhum) :"
row="$(screen_row 5)"
age="${row:34:2}"
[[ "$row" == "1 - G  ${long:0:26} $age   100  0    0"* ]] || fail "slot 1 on the swap screen is \"$row\""
[[ "$age" =~ ^1[3-7]$ ]] || fail "no age after the name: \"$row\""
send_keys 0
wait_for "MENU PRINCIPAL"

# The selection of his age: the name from column 4, cut one cell before the
# club at 30.
case "$age" in 17) band=1 ;; 15 | 16) band=2 ;; *) band=3 ;; esac
send_keys 8
wait_for "Selecções Nacionais"
send_keys "$band"
wait_for "ENTER -> continuar"
row="$(screen_row 5)"
[[ "$row" == "G  ${long:0:25} $club"* ]] || fail "the first goalkeeper of the selection is \"$row\""
[[ "${row:49:2}" == "$age" && "${row:54:3}" == "100" ]] || fail "age and strength are not in their columns: \"$row\""
send_keys Enter
wait_for "MENU PRINCIPAL"
echo "ok"
