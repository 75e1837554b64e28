#!/usr/bin/env bash
# Without a CommentaryFile anywhere, a watched match goes on untold and says
# so on its screen; the round and the game carry on.
source "$(dirname "$0")/lib.sh"

data="${BOLANOVA_SOURCE_DIR:-$E2E_ROOT}/data"
cp "$data/equipas.pt" "$data/nomes.pt" .
mkdir empty
GAME_ENV=(BOLANOVA_DATADIR="$E2E_DIR/empty")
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
screen_text | grep -q "Sem comentários: comments.bnv: No such file or directory" ||
  fail "no notice of the missing commentary"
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
