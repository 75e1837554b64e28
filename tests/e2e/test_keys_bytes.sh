#!/usr/bin/env bash
# Bytes that are no UTF-8 never freeze the keyboard: at the main menu each
# run is dropped and the key after it works at once; Latin-1 bytes at a line
# prompt are dropped and Enter ends the line. In the C locale UTF-8 is still
# understood; in a Latin-1 locale the locale decodes the bytes.
source "$(dirname "$0")/lib.sh"

about_and_back() {
  send_keys A
  wait_for "Acerca do jogo:" 3
  send_keys Enter
  wait_for "MENU PRINCIPAL" 3
}

start_game
to_name_prompt 1
# "José" in Latin-1: the é is dropped, Enter still ends the name.
send_keys -H 4a 6f 73 e9
send_keys Enter
wait_for "Boa sorte!"
send_keys Enter
wait_for "MENU PRINCIPAL"
[[ "$(screen_row 3)" == "Jos - "* ]] || fail "the manager is \"$(screen_row 3)\""

for run in e9 ff 80 "c3 28" "e2 82 41" "e7 e3 6f" "ed a0 80" "f4 90 80 80"; do
  # shellcheck disable=SC2086
  send_keys -H $run
  about_and_back
done
tm kill-server

# The C locale in a UTF-8 terminal: "João" is taken (shown without its
# accent), and a stray byte is dropped as before.
E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
GAME_ENV=(LANG= LC_ALL=C)
start_game
new_game 1 "João"
[[ "$(screen_row 3)" == "Joao - "* ]] || fail "in the C locale the manager is \"$(screen_row 3)\""
send_keys -H e9
about_and_back
tm kill-server

# A Latin-1 locale: the same bytes are "José", saved as code page 850.
E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
mkdir locales
localedef -i pt_PT -f ISO-8859-1 locales/pt_PT.ISO-8859-1 2>/dev/null || [[ -d locales/pt_PT.ISO-8859-1 ]] ||
  fail "no Latin-1 locale could be made (the locales package is missing)"
GAME_ENV=("LOCPATH=$E2E_DIR/locales" LANG=pt_PT.ISO-8859-1 LC_ALL=pt_PT.ISO-8859-1)
start_game
to_name_prompt 1
send_keys -H 4a 6f 73 e9
send_keys Enter
wait_for "Boa sorte!"
send_keys Enter
wait_for "MENU PRINCIPAL"
send_keys G
wait_for "Quer gravar o jogo (s/n) :"
send_keys s
wait_for_row 18 "Nome do jogo a gravar:"
type_text "latino"
send_keys Enter
wait_for_row 20 "Jogo gravado -> latino.sav"
grep -q $'^Jos\x82\r$' latino.sav || fail "the manager's name was not saved as \"José\" in code page 850"
echo "ok"
