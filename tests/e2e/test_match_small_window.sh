#!/usr/bin/env bash
# A watched match, with its real pauses, stands still while the window is
# too small: through 4 seconds at 40 x 10 the notice is up and the minute
# does not move; keys typed then do nothing; when the window is big again
# the match goes on from the minute it had reached.
source "$(dirname "$0")/lib.sh"

GAME_ENV=(BOLANOVA_NO_WAIT=0)
minute() { screen_row 1 | sed -n 's/^ *\([0-9][0-9]*\) min\..*/\1/p'; }

start_game
new_game 1 "Rui"
to_first_matchday
send_keys Enter
wait_for "Quer ver este jogo (s/n) :"
send_keys s
deadline="$(e2e_deadline 20)"
until [[ "$(minute)" =~ ^[0-9]+$ ]] && (($(minute) >= 5)); do
  e2e_before "$deadline" || fail "the match did not reach minute 5"
  sleep 0.02
done

# Right after the screen changes, shrink the window: the game's next change
# is at least a fifth of a second of its time away.
last="$(screen_text)"
deadline="$(e2e_deadline 10)"
until before="$(screen_text)" && [[ "$before" != "$last" ]]; do
  e2e_before "$deadline" || fail "the match screen did not change"
  sleep 0.01
done
resize_window 40 10
wait_for "pequena demais"
# The stand-still itself: measured over the whole 4 seconds (the match
# changes its screen at least every 3.4 seconds of its time).
send_keys Enter Enter s
sleep 4
forget_unread_keys
screen_text | grep -q "pequena demais" || fail "the notice went away"
resize_window 80 25
wait_for_row 1 " min."
[[ "$(screen_text)" == "$before" ]] || fail "the match ran on behind the notice; before it:"$'\n'"$before"
after="$(minute)"
# The match goes on from there, to its end, which still waits for Enter:
# the keys typed behind the notice were dropped.
deadline="$(e2e_deadline 10)"
until [[ "$(minute)" =~ ^[0-9]+$ ]] && (($(minute) > after)); do
  e2e_before "$deadline" || fail "the match did not go on after minute $after"
  sleep 0.05
done
wait_for "Fim do Jogo" 150
settle
assert_row 24 "ENTER -> continuar"
screen_text | grep -q "Fim do Jogo" || fail "the final score did not wait for Enter"
send_keys Enter
wait_for "Quer ver este jogo (s/n) :"
echo "ok"
