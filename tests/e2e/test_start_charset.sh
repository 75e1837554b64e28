#!/usr/bin/env bash
# The screen on other terminals: a locale without the accented letters
# shows them without their accents (the columns stay where they were), an
# 8-colour terminal shows bright colours in bold, NO_COLOR shows no colours
# and the highlight in bold.
source "$(dirname "$0")/lib.sh"

# An ASCII locale: the letters lose their accents, nothing shifts.
GAME_ENV=(LANG=C LC_ALL=C)
start_game
wait_for "Versao 1.1"
assert_row 12 "$(printf '%34s' '')Versao 1.1"
send_keys Enter
wait_for "Quer carregar"
send_keys n
wait_for "Nacionalidade das equipas"
assert_row 3 "Disponiveis:"
type_text pt
send_keys Enter
wait_for "Modos de jogo"
assert_row 4 "2 - Modo Seleccao de equipa"
send_keys 1
wait_for "Escreva o seu nome"
type_text "Joao"
send_keys Enter
wait_for "Boa sorte!"
assert_row 2 "$(printf '%27s' '')Voce foi contratado pelo"
send_keys Enter
wait_for "MENU PRINCIPAL"
assert_row 6 "2 - Tacticas"
assert_row 10 "6 - 1a Jornada"
assert_row 11 "7 - Historico"
assert_row 13 "9 - Captacoes"
tm kill-server

# A locale that is not installed: a UTF-8 one still means a UTF-8
# terminal; any other leaves plain ASCII. The names are of no language and
# no country (zz, ZZ), with a modifier of the game's own, so that no machine
# has them.
for c in "zz_ZZ.UTF-8@bolanova:Versão 1.1" "zz_ZZ.utf8@bolanova:Versão 1.1" "zz_ZZ@bolanova:Versao 1.1" \
  "zz_ZZ.ISO-8859-1@bolanova:Versao 1.1"; do
  ! locale -a 2>/dev/null | grep -qixF "${c%%:*}" || fail "the locale ${c%%:*} is installed here"
  E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
  GAME_ENV=(LC_ALL= LC_CTYPE= LANG="${c%%:*}")
  start_game
  wait_for "ENTER -> continuar"
  assert_row 12 "$(printf '%34s' '')${c#*:}"
  tm kill-server
done

# Eight colours: yellow is brown + bold, white is light grey + bold.
E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
E2E_TERM=screen
GAME_ENV=()
start_game
wait_for "ENTER -> continuar"
[[ "$(cell_style 10 36)" == "33 40 1" ]] || fail "8 colours: the title is \"$(cell_style 10 36)\""
[[ "$(cell_style 24 1)" == "37 40 1" ]] || fail "8 colours: the prompt is \"$(cell_style 24 1)\""
tm kill-server

# NO_COLOR: plain text, the highlight in bold.
E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
E2E_TERM=tmux-256color
GAME_ENV=(NO_COLOR=1)
start_game
wait_for "ENTER -> continuar"
[[ "$(cell_style 10 36)" == "39 49 1" ]] || fail "NO_COLOR: the title is \"$(cell_style 10 36)\""
[[ "$(cell_style 24 1)" == "39 49 0" ]] || fail "NO_COLOR: the prompt is \"$(cell_style 24 1)\""
echo "ok"
