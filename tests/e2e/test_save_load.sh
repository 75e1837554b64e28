#!/usr/bin/env bash
# A game saved from the main menu, the game quit and started again, and the
# save loaded at start-up: the squad, the table and the history read as they
# did. Then a save from the quit screen writes the same file again.
source "$(dirname "$0")/lib.sh"

# Real pauses, so that the farewell stays on the screen for its 2 seconds.
GAME_ENV=(BOLANOVA_NO_WAIT=0)


# The screen of a menu key, text and colours, back to the menu after.
capture() {
  send_keys "$1"
  wait_for "ENTER -> continuar"
  screen_colours
  send_keys Enter
  wait_for "MENU PRINCIPAL"
}

restart_game() {
  tm kill-session -t game
  start_game
}

start_game
new_game 2 "Ana" 3
heading="$(screen_row 3)"
send_keys 2
wait_for "Tácticas de jogo"
send_keys 1
wait_for "MENU PRINCIPAL"
squad_before="$(capture 1)"
table_before="$(capture 4)"
history_before="$(capture 7)"
club="${heading#Ana - }"
[[ "$squad_before" == *"$club"*Titular* ]] || fail "the squad screen does not show the club's line-up"
# The table shows 15 characters of a club's name.
[[ "$table_before" == *"${club:0:15}"* && "$history_before" == *"$club"* ]] || fail "the club is not in the table or the history"

# Save from the menu under a name longer than 8 characters.
send_keys G
wait_for "Quer gravar o jogo (s/n) :"
assert_row 1 "Gravar o jogo"
send_keys s
wait_for_row 18 "Nome do jogo a gravar:"
type_text "campeonato"
send_keys Enter
wait_for_row 20 "Jogo gravado -> campeona.sav"
send_keys Enter
wait_for "MENU PRINCIPAL"
[[ -f campeona.sav ]] || fail "no campeona.sav in the current directory"
(($(wc -l <campeona.sav) == 1960)) || fail "campeona.sav does not have 1960 lines"
(($(grep -c $'\r$' campeona.sav) == 1960)) || fail "campeona.sav lines do not end in CR LF"
find . -maxdepth 1 -name '*.tmp-*' | grep -q . && fail "a temporary file was left behind"

send_keys '*'
wait_for "Quer gravar o jogo (s/n) :"
send_keys n
wait_for "Obrigado por jogar"
status="$(wait_exit)"
[[ "$status" == 0 ]] || fail "exit status $status after quitting"

# Start again and load at start-up: the listing shows the file.
restart_game
wait_for "Bolanova"
send_keys Enter
wait_for "Quer carregar um jogo gravado (s/n) :"
assert_row 1 "Carregar um jogo"
send_keys s
wait_for_row 18 "Nome do jogo gravado:"
assert_row 1 "campeona.sav"
type_text "nada"
press Enter
wait_for_row 18 "Nome do jogo gravado:"
type_text "campeona"
send_keys Enter
wait_for "MENU PRINCIPAL"
assert_row 3 "$heading"
[[ "$(capture 1)" == "$squad_before" ]] || fail "the squad screen differs after loading"
[[ "$(capture 4)" == "$table_before" ]] || fail "the table differs after loading"
[[ "$(capture 7)" == "$history_before" ]] || fail "the history differs after loading"

# Save from the quit screen: it asks twice, then the farewell.
send_keys '*'
wait_for "Quer gravar o jogo (s/n) :"
# The first "s" answers the quit screen, the second the question of saving.
send_keys s
send_keys s
wait_for_row 18 "Nome do jogo a gravar:"
type_text "fim"
send_keys Enter
wait_for_row 20 "Jogo gravado -> fim.sav"
send_keys Enter
wait_for "Obrigado por jogar"
status="$(wait_exit)"
[[ "$status" == 0 ]] || fail "exit status $status after saving from the quit screen"
cmp -s fim.sav campeona.sav || fail "fim.sav differs from the game it was loaded from"
echo "ok"
