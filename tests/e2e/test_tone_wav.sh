#!/usr/bin/env bash
# The welcome signal rendered into BOLANOVA_TONE_WAV, measured with sox:
# 2000 Hz, 3000 Hz, 3000 Hz, 2000 Hz, each half as long as its wait took
# (WaitHundredths(8): at most 0.23 s) and never shorter than 30 ms. The
# middle halves run on as one 3000 Hz stretch. The tone log of the same run gives the moments of every
# event; the WAV must hold exactly those spans, and be valid both while
# the game runs and after it has ended.
source "$(dirname "$0")/lib.sh"

command -v sox >/dev/null || fail "sox is not installed (scripts/install-deps --tests installs it)"

wav="$E2E_DIR/tones.wav"
log="$E2E_DIR/tones.log"
GAME_ENV=(BOLANOVA_NO_WAIT=0 "BOLANOVA_TONE_WAV=$wav" "BOLANOVA_TONE_LOG=$log")
start_game -sound
# The Enter that new_game sends on the welcome screen waits in the queue
# until the signal has sounded.
new_game 1 "Ana"

# The spans of a WAV file, one "<Hz> <seconds>" line each (0 Hz = silence),
# from the lengths of its half cycles: 2000 Hz at 44100 Hz is 11 samples
# up, 11 down; 3000 Hz about 7. A stretch shorter than 2 ms (the cut half
# cycle where a tone stops) belongs to the stretch before it.
wav_spans() {
  sox "$1" -t dat - | awk '
    /^;/ { next }
    {
      s = ($2 > 0.01) ? 1 : (($2 < -0.01) ? -1 : 0)
      if (n > 0 && s != sign) run(sign, len)
      if (n == 0 || s != sign) { sign = s; len = 0 }
      len++; n++
    }
    function run(sg, l,   hz) {
      if (sg == 0) hz = 0
      else hz = (rate / (2 * l) < 2500) ? 2000 : 3000
      if (count > 0 && hz == cls[count]) { size[count] += l; return }
      if (count > 0 && size[count] < rate / 500) {
        if (count > 1 && cls[count - 1] == hz) { size[count - 1] += size[count] + l; count--; return }
        cls[count] = hz; size[count] += l; return
      }
      count++; cls[count] = hz; size[count] = l
    }
    BEGIN { rate = 44100 }
    END {
      if (n > 0) run(sign, len)
      if (count > 1 && size[count] < rate / 500) { size[count - 1] += size[count]; count-- }
      for (i = 1; i <= count; i++) printf "%d %.4f\n", cls[i], size[i] / rate
    }'
}

# The spans the tone log says there should be, in the same form: each
# frequency sounds for its time, and for at least 3 hundredths (30 ms)
# however soon it is switched or stopped; a tone started within the rest
# of that minimum begins after it in the file.
log_spans() {
  python3 - "$1" <<'PY'
import sys
events = [line.split() for line in open(sys.argv[1]) if line.strip()]
spans = []  # [hz, hundredths]
def add(hz, d):
    if d <= 0: return
    if spans and spans[-1][0] == hz: spans[-1][1] += d
    else: spans.append([hz, d])
end = None       # where the sound before ends, in hundredths
hz, since = 0, None
for e in events:
    t = int(e[0])
    if e[1] == "start":
        at = t if end is None or t >= end else end
        if end is not None: add(0, at - end)
        hz, since = int(e[2]), at
    elif e[1] == "switch":
        at = max(t, since + 3)
        add(hz, at - since)
        hz, since = int(e[2]), at
    elif e[1] == "stop":
        end = max(t, since + 3)
        add(hz, end - since)
        hz = 0
for h, d in spans:
    print("%d %.4f" % (h, d / 100))
PY
}

check_wav() {
  local when="$1"
  [[ -f "$wav" ]] || fail "$when: BOLANOVA_TONE_WAV left no file at $wav"
  [[ "$(sox --i -r "$wav")" == 44100 ]] || fail "$when: sample rate $(sox --i -r "$wav")"
  [[ "$(sox --i -c "$wav")" == 1 ]] || fail "$when: not mono"
  [[ "$(sox --i -b "$wav")" == 16 ]] || fail "$when: not 16-bit"
  local measured expected
  measured="$(wav_spans "$wav")"
  expected="$(log_spans "$log")"
  echo "$when: WAV spans (Hz seconds):" $measured
  # The tones and their order, as the log has them: 2000 Hz, 3000 Hz,
  # 2000 Hz (each half sounds, however soon its wait ended), with a
  # silence between the signals when they came apart.
  local tones
  tones="$(cut -d' ' -f1 <<<"$measured" | tr '\n' ' ')"
  [[ "$tones" == "$(cut -d' ' -f1 <<<"$expected" | tr '\n' ' ')" ]] \
    || fail "$when: the WAV holds \"$measured\", the tone log gives \"$expected\""
  [[ "$(tr ' ' '\n' <<<"$tones" | grep -v '^0$' | uniq | tr '\n' ' ')" == "2000 3000 2000  " ]] \
    || fail "$when: the WAV holds \"$measured\""
  # Each span as long as the log says. The log and the WAV read the clock
  # each for itself, a moment apart: a hundredth can turn in between, so
  # each end of a span may lie a hundredth off.
  paste -d' ' <(echo "$measured") <(echo "$expected") | while read -r hz got _ want; do
    awk -v g="$got" -v w="$want" 'BEGIN { exit !(g - w < 0.0205 && w - g < 0.0205) }' \
      || fail "$when: the $hz Hz span lasts ${got}s in the WAV, ${want}s by the tone log"
    ((hz == 0)) || awk -v g="$got" 'BEGIN { exit !(g >= 0.0300 - 0.0005) }' \
      || fail "$when: the $hz Hz span lasts ${got}s, less than the 30 ms every tone sounds"
  done
  # The pitch of each span by sox's spectrum: the strongest line, away
  # from the span's edges. (Its "rough frequency" doubles for a square
  # wave, so it is no use here.)
  local start=0 hz len peak
  while read -r hz len; do
    if awk -v l="$len" 'BEGIN { exit !(l >= 0.007) }'; then
      peak="$(sox "$wav" -n trim "$(awk -v s="$start" 'BEGIN { print s + 0.001 }')" \
        "$(awk -v l="$len" 'BEGIN { print l - 0.002 }')" stat -freq 2>&1 \
        | awk 'NF == 2 && $1 + 0 == $1 && $2 + 0 > best { best = $2 + 0; f = $1 } END { print f + 0 }')"
      awk -v p="$peak" -v h="$hz" 'BEGIN { exit !(p > 0.97 * h && p < 1.03 * h) }' \
        || fail "$when: sox finds the ${hz} Hz span at ${peak} Hz"
      echo "$when: sox finds the ${hz} Hz span at ${peak} Hz"
    fi
    start="$(awk -v s="$start" -v l="$len" 'BEGIN { print s + l }')"
  done <<<"$measured"
}

# The events of the signal, and how long each half's wait took: never more
# than the window of WaitHundredths(8) admits (23 hundredths, one more for
# the reading of the clock).
[[ "$(cut -d' ' -f2- "$log" | tr '\n' ',')" == "start 2000,switch 3000,stop,start 3000,switch 2000,stop," ]] \
  || fail "tone log: $(cat "$log")"
mapfile -t at < <(cut -d' ' -f1 "$log")
halves=($((at[1] - at[0])) $((at[2] - at[1])) $((at[4] - at[3])) $((at[5] - at[4])))
echo "halves (hundredths): ${halves[*]}, pause between the signals: $((at[3] - at[2]))"
for h in "${halves[@]}"; do
  ((h >= 0 && h <= 24)) || fail "a half lasted $h hundredths"
done

check_wav "while the game runs"

send_keys '*'
wait_for "Quer gravar o jogo"
send_keys n
status="$(wait_exit)"
[[ "$status" == 0 ]] || fail "exit status $status"
check_wav "after the game"
echo "PASS"
