#!/usr/bin/env bash
# Names at the load prompt: one that names no saved game is asked again with
# the reason under the prompt, and a file whose name holds a character code
# page 850 lacks ("€") is listed with "?" for it and loads when typed as
# shown. The list is sorted, and a name of blanks alone is asked again at
# the save prompt.
source "$(dirname "$0")/lib.sh"

cp "$E2E_ROOT/tests/savegame/fixtures/acentos.sav" "€uro.sav"
# Listed sorted, whatever order the directory gives, a name beginning with
# "*" among them.
for name in zeta "*estrela" Beta alfa; do cp "€uro.sav" "$name.sav"; done

start_game
load_at_start "nada"
wait_for_row 20 "nada.sav: ficheiro ou directório inexistente"
assert_row 1 "*estrela.sav"
assert_row 2 "?uro.sav"
assert_row 3 "alfa.sav"
assert_row 4 "Beta.sav"
assert_row 5 "zeta.sav"
assert_row 18 "Nome do jogo gravado:"
[[ "$(cell_style 20 1)" == "91 "* ]] || fail "the reason is not light red: $(cell_style 20 1)"
type_text "?uro"
send_keys Enter
wait_for "MENU PRINCIPAL"
# A name of blanks alone is no name: asked again, and nothing written.
save_as "   "
settle
assert_row 18 "Nome do jogo a gravar:"
assert_row 20 ""
type_text "nova"
send_keys Enter
wait_for_row 20 "Jogo gravado -> nova.sav"
[[ -e "   .sav" ]] && fail "a name of blanks was saved"
send_keys Enter
wait_for "MENU PRINCIPAL"
quit_unsaved
echo "ok"
