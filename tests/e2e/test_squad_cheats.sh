#!/usr/bin/env bash
# The hidden cheat screen (Ctrl+R): each code, near misses that do nothing,
# the strength clamp, a wrong slot, and a name cut to 40 characters.
source "$(dirname "$0")/lib.sh"

trim() { sed 's/[[:space:]]*$//' <<<"$1"; }
# Literal text, also when it begins with a minus sign.
type_literal() { tm send-keys -t "$E2E_PANE" -l -- "$1"; }

start_game
new_game 2 "Ana" 5
club="$(screen_row 3)"
club="${club#Ana - }"

# Types one line on the cheat screen; the screen returns to the menu by
# itself unless a code asks more.
cheat() {
  send_keys C-r
  wait_for_row 1 "Truques"
  assert_row 3 "Código:"
  type_text "$1"
  send_keys Enter
}

# Points and wins of the user's club in the league table.
table_points() {
  send_keys 4
  wait_for "ENTER -> continuar"
  local line
  line="$(screen_text | grep -F -- "${club:0:15}" | head -1)"
  [[ -n "$line" ]] || fail "$club is not in the table"
  send_keys Enter
  wait_for "MENU PRINCIPAL"
  read -r points wins _ <<<"${line:19}"
  echo "$points $wins"
}

# The squad screen's row of slot N.
squad_row() {
  send_keys 1
  wait_for "Força média dos jogadores"
  local line
  line="$(screen_row $(($1 + 4)))"
  send_keys Enter
  wait_for "MENU PRINCIPAL"
  echo "$line"
}

# The strength column (35) of slot N on the squad screen.
squad_strength() {
  local line
  line="$(squad_row "$1")"
  trim "${line:34:4}"
}

[[ "$(table_points)" == "0 0" ]] || fail "points before any code"
for n in 1 2 3; do
  cheat "goldfish"
  wait_for "MENU PRINCIPAL"
done
[[ "$(table_points)" == "9 3" ]] || fail "three goldfish should give 9 points and 3 wins"

# Near misses: letter case and a trailing blank spoil the match.
for word in "Goldfish" "goldfish " "GOLDFISH" " lantern" "Pineapple"; do
  cheat "$word"
  wait_for "MENU PRINCIPAL"
done
[[ "$(table_points)" == "9 3" ]] || fail "a near miss changed the points"

# lantern: slot 1 with 250 gives 100, slot 2 with 0 gives 35, 70 is 70.
set_strength() {
  cheat "lantern"
  wait_for_row 4 "?Código Activado? - Alteração da força do jogador"
  wait_for_row 5 "Nº:"
  type_literal "$1"
  send_keys Enter
  wait_for_row 6 "Força:"
  type_literal "$2"
  send_keys Enter
  wait_for "MENU PRINCIPAL"
}
set_strength 1 250
[[ "$(squad_strength 1)" == "100" ]] || fail "slot 1 should read 100"
set_strength 2 0
[[ "$(squad_strength 2)" == "35" ]] || fail "slot 2 should read 35"
set_strength 3 -20
[[ "$(squad_strength 3)" == "35" ]] || fail "slot 3 should read 35"
set_strength 4 70
[[ "$(squad_strength 4)" == "70" ]] || fail "slot 4 should read 70"
set_strength 5 99999999999999999999999999
[[ "$(squad_strength 5)" == "100" ]] || fail "slot 5 should read 100"

# A slot outside 1..16 or a line without a number changes nothing.
send_keys 1
wait_for "Força média dos jogadores"
before="$(screen_text)"
send_keys Enter
wait_for "MENU PRINCIPAL"
set_strength 17 50
set_strength 0 50
set_strength abc 50
set_strength 6 "5O"
send_keys 1
wait_for "Força média dos jogadores"
[[ "$(screen_text)" == "$before" ]] || fail "a wrong slot or number changed the squad"
send_keys Enter
wait_for "MENU PRINCIPAL"

# pineapple: a 50-character name keeps its first 40. The full name shows in
# the release message of the scouting screen, so rename the first player of
# the scouted candidate's group.
send_keys 9
wait_for "Quer contratar este jogador (s/n) :"
offer="$(screen_row 5)"
position="${offer:0:1}"
send_keys n
wait_for "MENU PRINCIPAL"
case "$position" in G) slot=1 ;; D) slot=3 ;; M) slot=8 ;; A) slot=13 ;; *) fail "no candidate" ;; esac
long="Abcdefghij Klmnopqrst Uvwxyzabcd Efghijklmn Opqrstuvwx"
cheat "pineapple"
wait_for_row 4 "?Código Activado? - Alteração do nome do jogador"
wait_for_row 5 "Nº:"
type_text "$slot"
send_keys Enter
wait_for_row 6 "Novo nome:"
type_text "$long"
send_keys Enter
wait_for "MENU PRINCIPAL"
row="$(squad_row "$slot")"
[[ "$row" == "$position  ${long:0:25}"* ]] || fail "slot $slot was not renamed: \"$row\""

send_keys 9
wait_for "Quer contratar este jogador (s/n) :"
send_keys s
wait_for "Jogador a trocar (0 - Nenhum) :"
send_keys "$(printf '%X' "$slot")"
wait_for "Entra para seu lugar"
screen_text | tr -d '\n' | grep -qF "Novo jogador no $club: ${long:0:40} foi dispensado," ||
  fail "the renamed player should carry the first 40 characters"
screen_text | tr -d '\n' | grep -qF "${long:0:41}" && fail "more than 40 characters kept"
send_keys Enter
wait_for "MENU PRINCIPAL"
echo "ok"
