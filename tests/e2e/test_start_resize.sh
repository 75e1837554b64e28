#!/usr/bin/env bash
# A window below 80 x 25 shows a notice instead of the game, keys typed
# blind are dropped, and the game comes back whole when the window grows;
# a larger window shows it centred.
source "$(dirname "$0")/lib.sh"

menu_rows() { for r in 1 3 5 18 19 24; do screen_row "$r"; done; }

start_game
new_game 1 "Rui"
before="$(menu_rows)"

resize_window 60 20
wait_for "A janela é pequena demais para o Bolanova."
wait_for "tem 60 x 20."
wait_for "Aumente a janela para continuar."
screen_text | grep -q "MENU PRINCIPAL" && fail "the menu is still drawn in a small window"
# Unseen, these keys must not run anything: the terminal drops them without
# the game seeing them, and its key-wait log says so.
e2e_log_read
dropped="$E2E_LOG_DROPPED"
send_keys A
wait_dropped $((dropped + 1))
e2e_settle "" "$E2E_TIMEOUT"
((E2E_LOG_DROPPED == dropped + 1)) || fail "the key typed in the small window was not dropped"

resize_window 70 30
wait_for "tem 70 x 30."

resize_window 80 25
wait_for "MENU PRINCIPAL"
[[ "$(menu_rows)" == "$before" ]] || fail "the menu came back as:"$'\n'"$(menu_rows)"
screen_text | grep -q "pequena demais" && fail "the notice stayed"

# The game goes on from where it was.
send_keys A
wait_for "Acerca do jogo:"
send_keys Enter
wait_for "MENU PRINCIPAL"

# A larger window shows the game in its middle: 100 x 30 has 10 columns
# and 2 rows of black margin before it; keys work there as before.
resize_window 100 30
wait_for_row 3 "          MENU PRINCIPAL"
send_keys S
wait_for_row 20 "          S - Desligar Som"
centred="$(for r in 1 3 5 18 19 24; do screen_row $((r + 2)) | sed 's/^          //'; done)"
[[ "$centred" == "${before/S - Ligar Som/S - Desligar Som}" ]] || fail "in 100 x 30 the menu is:"$'\n'"$centred"
[[ -z "$(screen_row 1)$(screen_row 2)$(screen_row 28)" ]] || fail "the margins are not blank"
[[ "$(cell_style 1 1)" == *" 40 "* ]] || fail "the top margin is not black: $(cell_style 1 1)"
[[ "$(cell_style 10 5)" == *" 40 "* ]] || fail "the left margin is not black: $(cell_style 10 5)"
# Back to exactly 80 x 25 nothing is moved.
resize_window 80 25
wait_for_row 18 "S - Desligar Som"
[[ "$(menu_rows)" == "${before/S - Ligar Som/S - Desligar Som}" ]] || fail "back in 80 x 25 the menu is:"$'\n'"$(menu_rows)"
tm kill-server

# Started in a small window, the notice comes first, then the title.
E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
E2E_COLUMNS=50 E2E_ROWS=15
start_game
wait_for "tem 50 x 15."
e2e_log_read || true
dropped="$E2E_LOG_DROPPED"
send_keys Enter
wait_dropped $((dropped + 1))
e2e_settle "" "$E2E_TIMEOUT"
((E2E_LOG_DROPPED == dropped + 1)) || fail "the Enter typed in the small window was not dropped"
resize_window 80 25
wait_for "Bolanova"
assert_row 10 "$(printf '%35s' '')Bolanova"
assert_row 24 "ENTER -> continuar"
send_keys Enter
wait_for "Quer carregar um jogo gravado"
echo "ok"
