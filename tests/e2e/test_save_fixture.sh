#!/usr/bin/env bash
# A saved game written by hand (code page 850, accented names) is found
# along PATH, loads at start-up, shows its names and numbers, and saved
# again gives back the same bytes.
source "$(dirname "$0")/lib.sh"

fixture="$E2E_ROOT/tests/savegame/fixtures/acentos.sav"
mkdir jogos
cp "$fixture" jogos/acentos.sav
GAME_ENV=("PATH=$E2E_DIR/jogos:$PATH")

start_game
wait_for "Bolanova"
send_keys Enter
wait_for "Quer carregar um jogo gravado (s/n) :"
send_keys s
wait_for_row 18 "Nome do jogo gravado:"
# Only the current directory is listed; the file is on PATH.
assert_row 1 ""
type_text "acentos"
send_keys Enter
wait_for "MENU PRINCIPAL"
assert_row 3 "Zé Gonçalves Araújo - Portimonense"
assert_row 10 "6 - 17ª Jornada"

# The table: club 6 (Vitória de Évora) won 6, drew 2, lost 8, 26-24.
send_keys 4
wait_for "ENTER -> continuar"
screen_text | grep -q "Vitória de Évor *20 *6 *2 *8 *26 *24" || fail "club 6 is not in the table with its tallies"
send_keys Enter
wait_for "MENU PRINCIPAL"

# Saved again in the current directory: the same bytes as the hand-made file.
send_keys g
wait_for "Quer gravar o jogo (s/n) :"
send_keys S
wait_for_row 18 "Nome do jogo a gravar:"
type_text "Época"
send_keys Enter
wait_for_row 20 "Jogo gravado -> Época.sav"
send_keys Enter
wait_for "MENU PRINCIPAL"
[[ -f "Época.sav" ]] || fail "no Época.sav (UTF-8 name) in the current directory"
cmp -s "Época.sav" "$fixture" || fail "the saved file differs from the one loaded"

# The listing shows the new file's name in the current directory.
send_keys c
wait_for "Quer carregar um jogo gravado (s/n) :"
send_keys s
wait_for_row 18 "Nome do jogo gravado:"
assert_row 1 "Época.sav"
type_text "Época"
send_keys Enter
wait_for "MENU PRINCIPAL"
assert_row 3 "Zé Gonçalves Araújo - Portimonense"
echo "ok"
