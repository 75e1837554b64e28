#!/usr/bin/env bash
# A watched match, with its real pauses, stands still while the window is
# too small: through 4 seconds at 40 x 10 the notice is up and the minute
# does not move; keys typed then are dropped (the game's key-wait log says
# so, and no key is read); when the window is big again the match goes on
# from the minute it had reached. It is not played on to its end: the rest
# of a watched match is the same as without the notice.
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
e2e_log_read
read_before="$E2E_LOG_KEYS" dropped_before="$E2E_LOG_DROPPED"
send_keys Enter Enter s
sleep 4
wait_dropped $((dropped_before + 3))
# The three keys typed behind the notice were dropped, as the game says
# (the match stands still: it waits for no key).
e2e_settle "" "$E2E_TIMEOUT"
((E2E_LOG_DROPPED - dropped_before == 3)) ||
  fail "the game dropped $((E2E_LOG_DROPPED - dropped_before)) of the 3 keys typed behind the notice"
screen_text | grep -q "pequena demais" || fail "the notice went away"
resize_window 80 25
wait_for_row 1 " min."
[[ "$(screen_text)" == "$before" ]] || fail "the match ran on behind the notice; before it:"$'\n'"$before"
after="$(minute)"
# The match goes on from there; none of the dropped keys is read later.
deadline="$(e2e_deadline 10)"
until [[ "$(minute)" =~ ^[0-9]+$ ]] && (($(minute) > after)); do
  e2e_before "$deadline" || fail "the match did not go on after minute $after"
  sleep 0.05
done
e2e_log_read
((E2E_LOG_KEYS == read_before)) || fail "the game read $((E2E_LOG_KEYS - read_before)) keys during the match"
[[ "$E2E_LOG_STATE" == key ]] || fail "the match stopped to wait for a key"
echo "ok"
