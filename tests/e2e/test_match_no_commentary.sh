#!/usr/bin/env bash
# Without a CommentaryFile anywhere, a watched match goes on untold and says
# so on its screen, under a Portuguese locale as under C.UTF-8; the round
# and the game carry on.
source "$(dirname "$0")/lib.sh"

data="${BOLANOVA_SOURCE_DIR:-$E2E_ROOT}/data"
cp "$data/equipas.pt" "$data/nomes.pt" .
mkdir empty

# Up to the end of the first match, watched: the notice says why it went
# untold, in the game's own words whatever the locale's language.
watch_first_match() {
  start_game
  new_game 2 "Eva" 1
  send_keys 2
  wait_for "Tácticas de jogo"
  send_keys 3
  wait_for "MENU PRINCIPAL"
  send_keys 6
  wait_for "Jogos de hoje"
  send_keys Enter
  wait_for "Quer ver este jogo (s/n) :"
  assert_row 3 "Jogo da sua equipa - ($(screen_row 5 | sed 's/^    //; s/  .*//'))"
  send_keys s
  wait_for "Fim do Jogo"
  screen_text | grep -q "Sem comentários: comments.bnv: ficheiro ou directório inexistente" ||
    fail "$1: no notice of the missing commentary in the game's words"
}

# A Portuguese locale, whose system speaks of "Arquivo ou diretório
# inexistente".
mkdir locales
localedef -i pt_BR -f UTF-8 locales/pt_BR.UTF-8 2>/dev/null || [[ -d locales/pt_BR.UTF-8 ]] ||
  fail "no Portuguese locale could be made (the locales package is missing)"
GAME_ENV=(BOLANOVA_DATADIR="$E2E_DIR/empty" "LOCPATH=$E2E_DIR/locales" LANG=pt_BR.UTF-8 LC_ALL=pt_BR.UTF-8)
watch_first_match pt_BR.UTF-8
tm kill-server

E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
GAME_ENV=(BOLANOVA_DATADIR="$E2E_DIR/empty")
watch_first_match C.UTF-8
send_keys Enter
for _ in 2 3 4 5 6 7; do
  wait_for "Quer ver este jogo (s/n) :"
  send_keys n
  wait_for "Fim do Jogo"
  send_keys Enter
done
wait_for "1ª Jornada - Resultados"
send_keys Enter
wait_for "MENU PRINCIPAL"
wait_for "6 - 2ª Jornada"
