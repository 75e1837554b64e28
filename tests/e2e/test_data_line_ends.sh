#!/usr/bin/env bash
# A data set whose lines end in CR CR LF (an editor that added a CR to every
# CR LF) keeps a CR at the end of each line: the screen draws it as the PC
# does, as a note, in its own cell, and the rest of the row stays where it
# belongs. The list shows the listing whole, the squad every position letter.
source "$(dirname "$0")/lib.sh"

{
  printf 'cc - Duplo\r\r\nLiga Dupla\r\r\n'
  for k in $(seq 1 14); do printf 'Clube %d\r\r\n' "$k"; done
} >equipas.cc
{
  for _ in $(seq 1 80); do printf 'Rui\r\r\n'; done
  for _ in $(seq 1 80); do printf 'S\xa0\r\r\n'; done
} >nomes.cc

start_game
to_nationality_list
wait_for "Disponíveis:"
screen_text | grep -qxF "cc - Duplo♪ (Liga Dupla♪)" || fail "the list does not show \"cc - Duplo♪ (Liga Dupla♪)\""
type_text "cc"
send_keys Enter
wait_for "Modos de jogo"
send_keys 2
wait_for "Escreva o seu nome"
type_text "Zé"
send_keys Enter
wait_for "Seleccione a equipa que quer treinar"
assert_row 3 "1 - Clube 1♪"
assert_row 16 "E - Clube 14♪"
send_keys 1
wait_for "Boa sorte!"
send_keys Enter
wait_for "MENU PRINCIPAL"
assert_row 3 "Zé - Clube 1♪"

send_keys 1
wait_for "ENTER -> continuar"
assert_row 1 "Clube 1♪"
positions=GGDDDDDMMMMMAAAA
# The name from column 4, the age at column 30.
gap="$(printf '%18s' '')"
for j in $(seq 1 16); do
  row="$(screen_row $((j + 4)))"
  [[ "$row" == "${positions:$((j - 1)):1}  Rui♪ Sá♪${gap}1"[3-7]" "* ]] ||
    fail "squad row $((j + 4)) is \"$row\", not the position letter, the name and the age in their columns"
  [[ "$(cell_style $((j + 4)) 1)" == "93 40 0" ]] || fail "the position letter of row $((j + 4)) is not yellow"
done
send_keys Enter
wait_for "MENU PRINCIPAL"
echo "ok"
