#!/usr/bin/env bash
# The title screen: the three lines centred in yellow, the Enter prompt, and
# only Enter goes on.
source "$(dirname "$0")/lib.sh"

start_game
wait_for "ENTER -> continuar"

assert_row 10 "$(printf '%35s' '')Bolanova"
assert_row 12 "$(printf '%34s' '')Versão 1.1"
credit="$(row_trimmed 14)"
# The author's name reads after "Programado por " ("Equipa Bolanova" unless
# the build names another).
[[ "$credit" == "Programado por ${BOLANOVA_AUTHOR:-Equipa Bolanova}" ]] || fail "row 14 is \"$credit\""
expected_column=$((40 - ${#credit} / 2))
[[ "$(row_start 14)" == "$expected_column" ]] || fail "row 14 starts at column $(row_start 14), expected $expected_column"
assert_row 24 "ENTER -> continuar"

# Yellow (bright, 93 on a 16-colour terminal) for the titles, white (97) for
# the prompt.
for cell in "10 36" "10 43" "12 35" "14 $expected_column"; do
  [[ "$(cell_style $cell)" == "93 40 0" ]] || fail "cell $cell is \"$(cell_style $cell)\", not yellow on black"
done
[[ "$(cell_style 24 1)" == "97 40 0" ]] || fail "the prompt is \"$(cell_style 24 1)\", not white on black"
[[ "$(cell_style 1 1)" == "97 40 0" ]] || fail "the empty screen is \"$(cell_style 1 1)\", not black"

# Other keys, special keys included, leave the title up.
press x Escape Up F1 Space
assert_row 10 "$(printf '%35s' '')Bolanova"
assert_row 24 "ENTER -> continuar"

send_keys Enter
wait_for "Quer carregar um jogo gravado (s/n) :"
echo "ok"
