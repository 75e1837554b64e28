#!/usr/bin/env bash
# A save that cannot be written (here the name is taken by a directory, which
# stops even root) shows the system's error and goes back to the game; from
# the quit screen it goes back to the main menu instead of quitting. Names
# that would leave the current directory are asked for again.
source "$(dirname "$0")/lib.sh"

mkdir liga.sav
cp "$E2E_ROOT/tests/savegame/fixtures/acentos.sav" velho.sav

start_game
new_game 2 "Ana" 3
heading="$(screen_row 3)"

send_keys G
wait_for "Quer gravar o jogo (s/n) :"
send_keys s
wait_for_row 18 "Nome do jogo a gravar:"
# A directory is not a saved game: it is not listed.
assert_row 1 "velho.sav"
assert_row 2 ""
type_text "liga"
send_keys Enter
wait_for_row 20 "O jogo não foi gravado: liga.sav: "
[[ "$(screen_row 20)" == "O jogo não foi gravado: liga.sav: é um directório" ]] || fail "the system's error is not shown: \"$(screen_row 20)\""
send_keys Enter
wait_for "MENU PRINCIPAL"
assert_row 3 "$heading"
[[ -d liga.sav ]] || fail "liga.sav is no longer a directory"
find . -maxdepth 1 -name '*.tmp-*' | grep -q . && fail "a temporary file was left behind"

# From the quit screen: back to the main menu, the game still running.
send_keys '*'
wait_for "Quer gravar o jogo (s/n) :"
send_keys s
send_keys s
wait_for_row 18 "Nome do jogo a gravar:"
type_text "liga"
send_keys Enter
wait_for_row 20 "O jogo não foi gravado: liga.sav: "
send_keys Enter
wait_for "MENU PRINCIPAL"
assert_row 3 "$heading"

# Names with a path in them come back to the prompt; the file is written
# only under a plain name, in the current directory, beside the old one.
mkdir -p sub
send_keys G
wait_for "Quer gravar o jogo (s/n) :"
send_keys s
for name in "sub/x" "../fora" ".." "."; do
  wait_for_row 18 "Nome do jogo a gravar:"
  type_text "$name"
  press Enter
  wait_for_row 18 "Nome do jogo a gravar:"
  [[ "$(screen_row 20)" != *"Jogo gravado"* ]] || fail "saved under \"$name\""
done
type_text "velho"
send_keys Enter
wait_for_row 20 "Jogo gravado -> velho.sav"
send_keys Enter
wait_for "MENU PRINCIPAL"
[[ -z "$(ls sub)" && ! -e ../fora.sav && ! -e ...sav && ! -e ..sav ]] || fail "a file was written outside the plain name"
cmp -s velho.sav "$E2E_ROOT/tests/savegame/fixtures/acentos.sav" && fail "velho.sav was not overwritten"
(($(wc -l <velho.sav) == 1960)) || fail "velho.sav is not a whole saved game"
echo "ok"
