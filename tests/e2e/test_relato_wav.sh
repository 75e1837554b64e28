#!/usr/bin/env bash
# --relato with --screen-reader: a seeded watched match said aloud into
# BOLANOVA_SPEECH_WAV, and its lines on the screen reader's stream. The
# game does not wait (BOLANOVA_NO_WAIT), so every line is said, one after
# another with a breath between: the WAV holds one stretch of speech per
# line of the match the stream says (kick-off, each shot, half time, the
# end), nothing of the menus, each as long as espeak-ng's own rendering of
# that line in the same voice (Portuguese, 200 words a minute), measured
# with sox. Without --relato the screen reader's own speech is never
# doubled: no WAV at all.
source "$(dirname "$0")/lib.sh"

command -v sox >/dev/null || fail "sox is not installed (scripts/install-deps --tests installs it)"
command -v espeak-ng >/dev/null || fail "espeak-ng is not installed (scripts/install-deps --tests installs it)"

wav="$E2E_DIR/relato.wav"
lines() { tm capture-pane -p -J -S - -t "$E2E_PANE" | sed 's/[[:space:]]*$//' | sed '/^$/d'; }

# Stretches of sound in a WAV, "<start> <seconds>" each, from its first
# sample above 1% of full scale to its last; stretches apart by more than
# 0.4 s of silence. The pauses espeak-ng makes within a line, at its commas
# and stops, are shorter.
stretches() {
  sox "$1" -t dat - | awk '
    /^;/ { next }
    { a = ($2 < 0) ? -$2 : $2
      if (a <= 0.01) next
      if (!open || $1 - last > 0.4) { if (open) printf "%.4f %.4f\n", s, last - s; s = $1; open = 1 }
      last = $1 }
    END { if (open) printf "%.4f %.4f\n", s, last - s }'
}

# Plays to the first fixture of the first matchday, its question asked.
to_first_fixture() {
  new_game 1 Joana
  to_first_matchday
  send_keys Enter
  wait_for "Quer ver este jogo"
}

# Without --relato: the screen reader's lines only.
GAME_ENV=(BOLANOVA_SEED=4242 "BOLANOVA_SPEECH_WAV=$wav")
start_game_in_shell --screen-reader
to_first_fixture
send_keys s
wait_for "Fim do Jogo, "
[[ ! -e "$wav" ]] || fail "without --relato something was said into $wav"
tm kill-server

start_game_in_shell --screen-reader --relato
to_first_fixture
# The file is there from the start, and holds nothing before the match.
[[ -f "$wav" && "$(sox --i -s "$wav")" == 0 ]] || fail "the relato said something before the match: $(sox --i "$wav")"
send_keys s
wait_for "Fim do Jogo, "

# The match's lines as the stream says them, from the kick-off to the end.
match="$(lines | sed -n '/^0 minutos: /,/^Fim do Jogo, /p')"
expected="$(grep -cE '^(0 minutos: |Remate do |Golo! |Intervalo, |Fim do Jogo, )' <<<"$match")"
[[ "$expected" == "$(wc -l <<<"$match")" ]] || fail "the match's stream holds other lines: $match"
((expected >= 4)) || fail "too few lines in the match: $match"
grep -q "^Intervalo, " <<<"$match" || fail "no half time in the stream: $match"

# The WAV holds them all once the last is said (it is said after it is
# shown).
deadline=$((SECONDS + 20))
until [[ -f "$wav" ]] && (($(stretches "$wav" | wc -l) >= expected)); do
  ((SECONDS < deadline)) || fail "the WAV holds $(stretches "$wav" 2>/dev/null | wc -l) stretches of speech, the match $expected lines"
  sleep 0.2
done
sleep 0.5
[[ "$(sox --i -r "$wav")" == 22050 && "$(sox --i -c "$wav")" == 1 && "$(sox --i -b "$wav")" == 16 ]] ||
  fail "not espeak-ng's 22050 Hz 16-bit mono: $(sox --i "$wav")"
mapfile -t heard < <(stretches "$wav")
((${#heard[@]} == expected)) || fail "the WAV holds ${#heard[@]} stretches of speech, the match $expected lines"

# Each stretch as long as espeak-ng says its line, and a breath (at least
# half a second, under two) before the next.
one="$E2E_DIR/line.wav"
i=0
previous_end=
while IFS= read -r line; do
  espeak-ng -v pt -s 200 -w "$one" "$line"
  want="$(stretches "$one" | awk 'NR == 1 { s = $1 } { e = $1 + $2 } END { print e - s }')"
  read -r start got <<<"${heard[i]}"
  echo "line $((i + 1)): ${got}s in the WAV, ${want}s by espeak-ng: $line"
  awk -v g="$got" -v w="$want" 'BEGIN { exit !(g - w < 0.03 && w - g < 0.03) }' ||
    fail "line $((i + 1)) lasts ${got}s in the WAV, ${want}s as espeak-ng says it: $line"
  if [[ -n "$previous_end" ]]; then
    awk -v s="$start" -v e="$previous_end" 'BEGIN { exit !(s - e >= 0.5 && s - e < 2) }' ||
      fail "line $((i + 1)) starts $(awk -v s="$start" -v e="$previous_end" 'BEGIN { print s - e }')s after the one before"
  fi
  previous_end="$(awk -v s="$start" -v g="$got" 'BEGIN { print s + g }')"
  i=$((i + 1))
done <<<"$match"

# Said in Portuguese: espeak-ng's European Portuguese phonemes of a line of
# the match (its "golo", its "minutos").
phonemes="$(espeak-ng -v pt -x -q "$(grep -m1 '^Intervalo, ' <<<"$match")")"
grep -q "m,in'utUs" <<<"$phonemes" || fail "not said in European Portuguese: $phonemes"

send_keys Enter
wait_for "Quer ver este jogo"
echo "PASS"
