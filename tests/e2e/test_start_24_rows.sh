#!/usr/bin/env bash
# A terminal's default 80 x 24 plays: every screen whose row 25 is blank
# shows there whole, cell for cell and colour for colour as at 80 x 25, with
# the cursor in the same place and no notice. Below 24 rows the notice
# comes back.
source "$(dirname "$0")/lib.sh"

# Where the cursor shows (a hidden cursor is nowhere).
cursor_place() { tm display-message -p -t "$E2E_PANE" '#{?cursor_flag,cursor #{cursor_x}#,#{cursor_y},cursor hidden}'; }

# The first 24 rows with their colours, and the cursor, once the screen has
# stopped changing.
stable_screen() {
  local last="" now deadline
  deadline="$(e2e_deadline "$E2E_TIMEOUT")"
  for (( ; ; )); do
    now="$(screen_colours | head -n 24)"$'\n'"$(cursor_place)"
    [[ "$now" == "$last" ]] && break
    last="$now"
    e2e_before "$deadline" || fail "the screen did not settle"
    sleep 0.05
  done
  printf '%s\n' "$now"
}

# The first 24 rows and the cursor of each screen from the title to the
# main menu, the table and the squad; checks that row 25 stays blank.
play_through() {
  local step keys text shot
  local steps=(
    "|Bolanova"
    "Enter|Quer carregar um jogo gravado"
    "n|Disponíveis:"
    "pt Enter|Modos de jogo"
    "1|Escreva o seu nome"
    "Ana Enter|Boa sorte!"
    "Enter|MENU PRINCIPAL"
    "4|ENTER -> continuar"
    "Enter|MENU PRINCIPAL"
    "1|ENTER -> continuar"
    "Enter|MENU PRINCIPAL"
    "S|S - Desligar Som"
  )
  for step in "${steps[@]}"; do
    keys="${step%%|*}" text="${step#*|}"
    for key in $keys; do
      if [[ "$key" == Enter || ${#key} == 1 ]]; then send_keys "$key"; else type_text "$key"; fi
    done
    wait_for "$text"
    settle
    shot="$(stable_screen)"
    [[ "$shot" != *"pequena demais"* ]] || fail "the notice stands at \"$text\""
    if ((E2E_ROWS == 25)); then
      [[ -z "$(screen_row 25)" ]] || fail "at \"$text\" row 25 holds \"$(screen_row 25)\""
    fi
    echo "== $text"
    echo "$shot"
  done
}

E2E_ROWS=25
start_game
full="$(play_through)"
tm kill-server

E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
E2E_ROWS=24
start_game
short="$(play_through)"
if [[ "$short" != "$full" ]]; then
  diff <(echo "$full") <(echo "$short") >&2 || true
  fail "at 80 x 24 the screens differ from those at 80 x 25"
fi

# From 24 rows to 23 the notice stands; back at 24 the menu is as it was.
menu="$(stable_screen)"
resize_window 80 23
wait_for "tem 80 x 23."
screen_text | grep -q "MENU PRINCIPAL" && fail "the menu is drawn in 23 rows"
resize_window 80 24
wait_for "MENU PRINCIPAL"
[[ "$(stable_screen)" == "$menu" ]] || fail "back at 24 rows the menu is:"$'\n'"$(screen_text)"
# 25 rows and back to 24: no notice on the way, and nothing moves.
resize_window 80 25
wait_for_row 1 "MENU PRINCIPAL"
resize_window 80 24
wait_for_row 1 "MENU PRINCIPAL"
[[ "$(stable_screen)" == "$menu" ]] || fail "after 25 rows and back the menu is:"$'\n'"$(screen_text)"
press A
wait_for "Acerca do jogo:"
echo "ok"
