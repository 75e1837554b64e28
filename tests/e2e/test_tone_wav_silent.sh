#!/usr/bin/env bash
# Without "-sound" the welcome screen sounds nothing: BOLANOVA_TONE_WAV
# leaves a valid WAV file of no samples, and BOLANOVA_TONE_LOG an empty log.
source "$(dirname "$0")/lib.sh"

command -v sox >/dev/null || fail "sox is not installed (scripts/install-deps --tests installs it)"

wav="$E2E_DIR/tones.wav"
log="$E2E_DIR/tones.log"
GAME_ENV=(BOLANOVA_NO_WAIT=0 "BOLANOVA_TONE_WAV=$wav" "BOLANOVA_TONE_LOG=$log")
start_game
new_game 1 "Ana"
send_keys '*'
wait_for "Quer gravar o jogo"
send_keys n
status="$(wait_exit)"
[[ "$status" == 0 ]] || fail "exit status $status"
[[ -f "$wav" ]] || fail "BOLANOVA_TONE_WAV left no file at $wav"
[[ "$(stat -c %s "$wav")" == 44 ]] || fail "the WAV file has $(stat -c %s "$wav") bytes, expected a bare header"
[[ "$(sox --i -s "$wav")" == 0 ]] || fail "sox counts $(sox --i -s "$wav") samples"
[[ "$(sox --i -r "$wav")" == 44100 ]] || fail "sample rate $(sox --i -r "$wav")"
[[ ! -s "$log" ]] || fail "tones were logged: $(cat "$log")"
echo "PASS"
