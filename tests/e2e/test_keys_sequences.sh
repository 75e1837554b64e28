#!/usr/bin/env bash
# The keys of xterm, VT220, rxvt and the Linux console are known whatever
# the terminal's description says (here xterm-256color inside tmux): at the
# main menu each sequence is one key that does nothing (the next key works
# at once), and at a line prompt Home and End move the cursor instead of
# typing "[1~".
source "$(dirname "$0")/lib.sh"

E2E_TERM=xterm-256color
start_game
to_name_prompt 1
# Rui, Home, X, End, z: "XRuiz".
type_text "Rui"
send_keys -H 1b 5b 31 7e
type_text "X"
send_keys -H 1b 5b 34 7e
type_text "z"
send_keys -H 1b 5b 48 1b 4f 46 1b 5b 33 7e
wait_for_row 3 "Escreva o seu nome: XRuiz"
send_keys Enter
wait_for "Boa sorte!"
send_keys Enter
wait_for "MENU PRINCIPAL"
[[ "$(screen_row 3)" == "XRuiz - "* ]] || fail "the manager is \"$(screen_row 3)\""
menu="$(screen_text)"

sound=Desligar
sequences=(
  "1b 5b 31 7e" "1b 5b 34 7e" "1b 5b 48" "1b 5b 46" "1b 4f 48" "1b 4f 46"  # Home, End
  "1b 5b 32 7e" "1b 5b 33 7e" "1b 5b 35 7e" "1b 5b 36 7e"                  # Insert, Delete, Page Up/Down
  "1b 5b 41" "1b 5b 42" "1b 5b 43" "1b 5b 44" "1b 4f 41" "1b 4f 44"        # arrows
  "1b 4f 50" "1b 4f 51" "1b 4f 52" "1b 4f 53"                              # F1..F4
  "1b 5b 31 31 7e" "1b 5b 31 35 7e" "1b 5b 32 31 7e" "1b 5b 32 34 7e"      # F1, F5, F10, F12
  "1b 5b 31 3b 35 48" "1b 5b 31 3b 32 46" "1b 5b 33 3b 35 7e" "1b 5b 31 3b 33 44" "1b 5b 31 3b 32 50"
  "1b 5b 37 7e" "1b 5b 38 7e" "1b 5b 37 5e" "1b 5b 38 24" "1b 5b 61"       # rxvt
  "1b 5b 5b 41" "1b 5b 5b 45"                                              # Linux console F1, F5
)
for sequence in "${sequences[@]}"; do
  sent="$E2E_SENT"
  # shellcheck disable=SC2086
  send_keys -H $sequence
  # The game's log says the bytes made one key.
  ((E2E_SENT == sent + 1)) || fail "the bytes $sequence made $((E2E_SENT - sent)) keys, not one"
  # "S" right after shows on the menu itself: the sequence opened nothing.
  send_keys S
  wait_for_row 18 "S - $sound Som" 3
  [[ "$sound" == Desligar ]] && sound=Ligar || sound=Desligar
  assert_row 1 "MENU PRINCIPAL"
done
[[ "$(screen_text)" == "$menu" ]] || fail "the menu changed"
echo "ok"
