#!/usr/bin/env bash
# Names at the load prompt: one that names no saved game is asked again with
# the reason under the prompt, and a file whose name holds a character code
# page 850 lacks ("€") is listed with "?" for it and loads when typed as
# shown.
source "$(dirname "$0")/lib.sh"

cp "$E2E_ROOT/tests/savegame/fixtures/acentos.sav" "€uro.sav"

start_game
load_at_start "nada"
wait_for_row 20 "nada.sav: ficheiro ou directório inexistente"
assert_row 1 "?uro.sav"
assert_row 18 "Nome do jogo gravado:"
[[ "$(cell_style 20 1)" == "91 "* ]] || fail "the reason is not light red: $(cell_style 20 1)"
type_text "?uro"
send_keys Enter
wait_for "MENU PRINCIPAL"
quit_unsaved
echo "ok"
