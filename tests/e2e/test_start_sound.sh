#!/usr/bin/env bash
# With -sound the welcome screen plays 2000/3000 Hz then 3000/2000 Hz, which
# the tone log records and the WAV rendering holds; without it the log
# stays empty.
source "$(dirname "$0")/lib.sh"

# Real waits, so that the tones last their time in the WAV file.
GAME_ENV=(BOLANOVA_TONE_LOG="$E2E_DIR/tons.log" BOLANOVA_TONE_WAV="$E2E_DIR/tons.wav" BOLANOVA_NO_WAIT=)
start_game -sound
new_game 1 "Rui"
events="$(awk '{ $1 = ""; print substr($0, 2) }' tons.log)"
expected=$'start 2000\nswitch 3000\nstop\nstart 3000\nswitch 2000\nstop'
[[ "$events" == "$expected" ]] || fail "tone log holds:"$'\n'"$(cat tons.log)"
# Every line starts with a time that never goes back.
awk 'NR > 1 && $1 < last { bad = 1 } { last = $1 } END { exit bad }' tons.log || fail "times go back: $(cat tons.log)"
send_keys '*'
wait_for "Quer gravar o jogo"
send_keys n
status="$(wait_exit)"
[[ "$status" == 0 ]] || fail "exit status $status"
# Four half tones of WaitHundredths(8), which may end 5 hundredths early:
# 0.12 to 0.32 s at 44100 samples a second, 16 bits.
[[ "$(head -c 4 tons.wav)" == RIFF && "$(head -c 12 tons.wav | tail -c 4)" == WAVE ]] || fail "tons.wav is no WAV file"
size="$(stat -c %s tons.wav)"
((size > 8000 && size < 100000)) || fail "tons.wav holds $size bytes"
tm kill-server

E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
GAME_ENV=(BOLANOVA_TONE_LOG="$E2E_DIR/silent.log")
start_game
new_game 1 "Rui"
[[ -f silent.log && ! -s silent.log ]] || fail "a silent game logged tones: $(cat silent.log 2>/dev/null)"
echo "ok"
