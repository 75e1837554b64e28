#!/usr/bin/env bash
# The dismissal screen for a club of 11 characters, whose first line is
# exactly 80 characters long: it fills row 2 and the hiring club follows on
# row 3, with no empty row between them.
source "$(dirname "$0")/lib.sh"

# A hand-made save at the season's end: the user's club, the champion of
# last season, renamed "Lusitano FC" and with every match lost.
python3 - "$E2E_ROOT/tests/savegame/fixtures/acentos.sav" fim.sav <<'PY'
import sys
lines = open(sys.argv[1], "rb").read().split(b"\r\n")[:1960]
lines[24] = b"1"   # userTeam
lines[27] = b"27"  # matchday: the season is over
block = 28
lines[block] = b"Lusitano FC"
lines[block + 1:block + 6] = [b"0", b"0", b"26", b"0", b"60"]
open(sys.argv[2], "wb").write(b"".join(l + b"\r\n" for l in lines))
PY

start_game
load_at_start "fim"
wait_for "MENU PRINCIPAL"
assert_row 3 "Zé Gonçalves Araújo - Lusitano FC"
send_keys 6
wait_for "Fim da época"
send_keys Enter
wait_for "26ª Jornada - Época"
# The club finished last, under its own place of last season.
screen_text | grep -q "14º *Lusitano FC" || fail "Lusitano FC is not last in the final table"
send_keys Enter
wait_for_row_is 1 "Fim de época - Promoções e Despromoções"
line="Devido ao mau campeonato que fez no Lusitano FC, a direcção decidiu dispensá-lo."
((${#line} == 80)) || fail "the dismissal line is ${#line} characters long"
wait_for_row_is 2 "$line"
[[ "$(screen_row 3)" == "O "*" decidiu contratá-lo para a próxima época." ]] ||
  fail "row 3 is \"$(screen_row 3)\", not the hiring club"
assert_row 4 ""
assert_row 24 "ENTER -> continuar"
echo "ok"
