#!/usr/bin/env bash
# The national youth selections from the main menu: the menu, then each of
# the three sides with its ages, its colours and its average.
source "$(dirname "$0")/lib.sh"

trim() { sed 's/[[:space:]]*$//' <<<"$1"; }

start_game
new_game 2 "Ana" 5
club="$(screen_row 3)"
club="${club#Ana - }"
own_rows=0

check_side() {
  local key="$1" upper="$2" ages="$3"
  send_keys 8
  wait_for "Selecções Nacionais"
  assert_row 3 "1 - Sub-17"
  assert_row 4 "2 - Sub-16"
  assert_row 5 "3 - Sub-14"
  assert_row 24 "Escolha:"
  # Keys other than 1..3 leave the menu standing.
  press 4 Escape
  assert_row 1 "Selecções Nacionais"
  send_keys "$key"
  wait_for "ENTER -> continuar"
  assert_row 1 "Selecção Nacional de Sub-$upper"
  assert_row 3 "P  Nome                      Equipa              Id   For  Gol  TGl"
  local colours sum=0 row line letter age strength name team
  colours="$(screen_colours)"
  local letters="GGDDDDDMMMMMAAAA"
  for row in $(seq 5 20); do
    line="$(screen_row "$row")"
    letter="${letters:row-5:1}"
    [[ "${line:0:1}" == "$letter" ]] || fail "row $row should start with $letter: \"$line\""
    name="$(trim "${line:3:26}")"
    [[ -n "$name" ]] || continue
    team="$(trim "${line:29:20}")"
    age="$(trim "${line:49:5}")"
    strength="$(trim "${line:54:5}")"
    [[ " $ages " == *" $age "* ]] || fail "row $row: age $age outside Sub-$upper"
    sum=$((sum + strength))
    if [[ "$team" == "$club" ]]; then
      own_rows=$((own_rows + 1))
      grep -qF $'\e[93m'"$team" <<<"$(sed -n "${row}p" <<<"$colours")" || fail "row $row: own club not yellow"
    else
      grep -qF $'\e[96m'"$team" <<<"$(sed -n "${row}p" <<<"$colours")" || fail "row $row: club not light cyan"
    fi
  done
  ((sum > 0)) || fail "an empty side"
  assert_row 22 "Força média dos jogadores: $((sum / 16))"
  send_keys Enter
  wait_for "MENU PRINCIPAL"
}

check_side 1 17 "17"
check_side 2 16 "15 16"
check_side 3 14 "13 14"

# With this seed the user's club has a player in one of the sides, so the
# yellow rule above was put to work.
((own_rows > 0)) || fail "no player of $club in any side"

# A second look at the same side shows the same screen.
send_keys 8
wait_for "Selecções Nacionais"
send_keys 2
wait_for "ENTER -> continuar"
first="$(screen_text)"
send_keys Enter
wait_for "MENU PRINCIPAL"
send_keys 8
wait_for "Selecções Nacionais"
send_keys 2
wait_for "ENTER -> continuar"
[[ "$(screen_text)" == "$first" ]] || fail "the same side twice should look the same"
send_keys Enter
wait_for "MENU PRINCIPAL"
echo "ok"
