#!/usr/bin/env bash
# What lies around a save or the season end never stops it: a FIFO named
# like a stale temporary file (an open of it would wait for a writer for
# ever), a file-size limit that the save passes (the write fails, as on a
# full disk, and the game goes on), and a temporary file that another
# game's save has only just created (left to it), while an old one goes.
source "$(dirname "$0")/lib.sh"

fixture="$E2E_ROOT/tests/savegame/fixtures/acentos.sav"

# FIFOs of the save's and the scratch file's patterns, and temporary files
# of the save: one just made by a save still running (unlocked for the
# moment between its create and its lock), one from a save killed an hour
# ago.
mkfifo jogo.sav.tmp-fifo01 temp.bnv.tmp-fifo02
echo "a ser escrito" >jogo.sav.tmp-novo01
echo "de ontem" >jogo.sav.tmp-velho1
touch -d '1 hour ago' jogo.sav.tmp-velho1 jogo.sav.tmp-fifo01 temp.bnv.tmp-fifo02
# The season is over in this game: "6" ends it.
sed '28s/.*/27\r/' "$fixture" >fim.sav

start_game
load_at_start "fim"
wait_for "MENU PRINCIPAL"
save_as jogo
wait_for_row 20 "Jogo gravado -> jogo.sav"
send_keys Enter
wait_for "MENU PRINCIPAL"
[[ -p jogo.sav.tmp-fifo01 ]] || fail "the FIFO was touched"
[[ "$(cat jogo.sav.tmp-novo01)" == "a ser escrito" ]] || fail "a live save's temporary file was removed"
[[ ! -e jogo.sav.tmp-velho1 ]] || fail "the stale temporary file is still there"
(($(wc -l <jogo.sav) == 1960)) || fail "jogo.sav is not a whole save"

# The season end writes, reads back and removes temp.bnv beside its FIFO.
send_keys 6
wait_for "Fim da época"
for ((i = 0; i < 400; i++)); do
  settle
  screen="$(screen_text)"
  if grep -q "MENU PRINCIPAL" <<<"$screen"; then break; fi
  grep -q "Não foi possível terminar a época" <<<"$screen" && fail "the season end failed"
  # What the game waits for, as it says itself: a yes/no answer, or Enter.
  if [[ "$(tail -n 1 "$E2E_WAITS")" == *" wait keys sSnN"* ]]; then send_keys n; else send_keys Enter; fi
done
wait_for "6 - 1ª Jornada"
[[ -p temp.bnv.tmp-fifo02 ]] || fail "the scratch file's FIFO was touched"
[[ ! -e temp.bnv ]] || fail "temp.bnv was left behind"
tm kill-session -t game

# Under a file-size limit smaller than a save: the save says why and keeps
# the old file, no temporary is left, and the game goes on to quit normally.
real_bin="$BOLANOVA_BIN"
cat >"$E2E_DIR/limited" <<EOT
#!/bin/sh
ulimit -f 16
exec "$real_bin" "\$@"
EOT
chmod +x "$E2E_DIR/limited"
BOLANOVA_BIN="$E2E_DIR/limited"
cp "$fixture" velho.sav
start_game
new_game 2 "Ana" 3
save_as velho
# In the game's own words, whatever the system's language.
wait_for_row 20 "O jogo não foi gravado: velho.sav: "
[[ "$(screen_row 20)" == "O jogo não foi gravado: velho.sav: ficheiro demasiado grande" ]] ||
  fail "the size limit is not the reason given: \"$(screen_row 20)\""
send_keys Enter
wait_for "MENU PRINCIPAL"
cmp -s velho.sav "$fixture" || fail "the old save was changed"
compgen -G 'velho.sav.tmp-*' >/dev/null && fail "a temporary file was left behind: $(ls -A)"
quit_unsaved "under the size limit"
echo "ok"
