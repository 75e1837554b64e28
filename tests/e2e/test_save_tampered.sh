#!/usr/bin/env bash
# A tampered saved game ends the game through the farewell with the red
# warning and exit status 0: a strength of 105 loaded from the main menu,
# and a matchday of 0 at start-up. After the farewell, standard error says
# which file, which line and why.
source "$(dirname "$0")/lib.sh"

# Real pauses, so that the farewell stays on the screen for its 2 seconds.
# shellcheck disable=SC2034 # read by lib.sh
GAME_ENV=(BOLANOVA_NO_WAIT=0)


expect_warning() {
  wait_for "Não brinque com os jogos gravados..."
  assert_row 1 "Obrigado por jogar Bolanova v1.1"
  assert_row 7 "Não brinque com os jogos gravados..."
  screen_colours | grep -q $'\e\\[31mNão brinque com os jogos gravados' || fail "the warning is not red"
  screen_text | grep -q "Quer gravar" && fail "the game offered to save a refused game"
  local status
  status="$(wait_exit)"
  [[ "$status" == 0 ]] || fail "exit status $status"
  screen_text | grep -qF -- "$1" || fail "standard error did not say \"$1\""
}

fixture="$E2E_ROOT/tests/savegame/fixtures/acentos.sav"
# Line 71 is the strength of the first player of the first club.
sed '71s/.*/105\r/' "$fixture" >forte.sav
# Line 28 is the matchday.
sed '28s/.*/0\r/' "$fixture" >jornada.sav
cmp -s forte.sav "$fixture" && fail "forte.sav was not changed"
cp "$fixture" bom.sav

# From the main menu, after a good load.
start_game
load_at_start "bom"
wait_for "MENU PRINCIPAL"
send_keys C
wait_for "Quer carregar um jogo gravado (s/n) :"
send_keys s
wait_for_row 18 "Nome do jogo gravado:"
type_text "forte"
send_keys Enter
expect_warning "bolanova: forte.sav: linha 71: o valor 105 está fora de 0..104"

# At start-up.
tm kill-session -t game
start_game
load_at_start "jornada"
expect_warning "bolanova: jornada.sav: linha 28: o valor 0 está fora de 1..27"
cmp -s bom.sav "$fixture" || fail "a saved game was changed"
echo "ok"
