#!/usr/bin/env bash
# Ctrl+Z gives the shell its terminal back; "fg" brings the game back whole,
# in its place for whatever size the window took meanwhile: centred in a
# larger one, in place in one of 24 rows, behind the notice in a smaller
# one. A watched match comes back on the minute it had reached.
source "$(dirname "$0")/lib.sh"

# The menu's rows, from the game's row 1, at a margin of COLUMNS x ROWS.
menu_at() {
  local columns="$1" rows="$2" r
  for ((r = 1; r <= 24; r++)); do screen_row $((r + rows)) | cut -c$((columns + 1))-; done
}

start_game_in_job_shell
new_game 1 "Rui"
before="$(menu_at 0 0)"

# size after the stop, margin columns and rows
cases=(
  "100 30 10 2"
  "80 24 0 0"
  "81 25 0 0"
  "80 25 0 0"
)
for c in "${cases[@]}"; do
  read -r columns rows left top <<<"$c"
  suspend_game
  [[ "$(terminal_flags)" == "0 1 0" ]] || fail "stopped, the terminal was left with flags $(terminal_flags)"
  screen_text | grep -q "MENU PRINCIPAL" && fail "the shell's screen shows the menu"
  resize_window "$columns" "$rows"
  resume_game
  wait_for_row $((top + 1)) "MENU PRINCIPAL"
  [[ "$(menu_at "$left" "$top")" == "$before" ]] || fail "after fg at $columns x $rows the menu is:"$'\n'"$(screen_text)"
  [[ "$(terminal_flags)" == "1 0 1" ]] || fail "after fg at $columns x $rows the flags are $(terminal_flags)"
  screen_text | grep -q "Stopped" && fail "after fg at $columns x $rows the shell's text is still there"
  if ((top > 0)); then
    [[ -z "$(screen_row 1)" ]] || fail "after fg at $columns x $rows the top margin holds \"$(screen_row 1)\""
  fi
done

# Smaller while stopped: the notice, then the game when the window grows.
suspend_game
resize_window 60 20
resume_game
wait_for "tem 60 x 20."
screen_text | grep -q "MENU PRINCIPAL" && fail "the menu is drawn in a window too small for it"
resize_window 80 25
wait_for "MENU PRINCIPAL"
[[ "$(menu_at 0 0)" == "$before" ]] || fail "after the notice the menu is:"$'\n'"$(screen_text)"

# The keys work as before.
press A
wait_for "Acerca do jogo:"
press Enter
wait_for "MENU PRINCIPAL"
tm kill-server

# In the middle of a typed line: the line and its cursor come back in the
# new place, and the typing goes on.
E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
start_game_in_job_shell
to_name_prompt 1
type_text "Ana"
settle
suspend_game
resize_window 100 30
resume_game
wait_for_row 5 "          Escreva o seu nome: Ana"
[[ "$(tm display-message -p -t "$E2E_PANE" '#{cursor_flag} #{cursor_x},#{cursor_y}')" == "1 33,4" ]] ||
  fail "after fg the cursor is $(tm display-message -p -t "$E2E_PANE" '#{cursor_flag} #{cursor_x},#{cursor_y}')"
type_text "x"
settle
wait_for_row 5 "          Escreva o seu nome: Anax"
tm kill-server

# A watched match with its real pauses: stopped right after its screen
# changed (its next change is at least a fifth of a second of its time
# away), it comes back in the larger window on the same screen.
E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
GAME_ENV=(BOLANOVA_NO_WAIT=0)
start_game_in_job_shell
new_game 1 "Rui"
to_first_matchday
send_keys Enter
wait_for "Quer ver este jogo (s/n) :"
send_keys s
wait_for_row 1 " min."
last="$(screen_text)"
deadline="$(e2e_deadline 10)"
until before="$(screen_text)" && [[ "$before" != "$last" && "$(screen_row 1)" == *" min."* ]]; do
  e2e_before "$deadline" || fail "the match screen did not change"
  sleep 0.01
done
suspend_game
resize_window 100 30
resume_game
deadline="$(e2e_deadline 10)"
until [[ "$(screen_row 3 | cut -c11-)" == *" min."* ]]; do
  e2e_before "$deadline" || fail "the match did not come back in the middle of the window"
  sleep 0.02
done
shifted="$(for ((r = 1; r <= 25; r++)); do screen_row $((r + 2)) | cut -c11-; done)"
[[ "$shifted" == "$(sed 's/[[:space:]]*$//' <<<"$before")" ]] ||
  fail "the match came back other than it was; before the stop:"$'\n'"$before"
[[ -z "$(screen_row 1)$(screen_row 2)" && -z "$(screen_row 4 | cut -c1-10)" ]] || fail "the margins are not blank"
# And it goes on, drawn in its new place.
minute() { screen_row 3 | sed -n 's/^ *\([0-9][0-9]*\) min\..*/\1/p'; }
at="$(minute)"
deadline="$(e2e_deadline 10)"
until [[ "$(minute)" =~ ^[0-9]+$ ]] && (($(minute) > at)); do
  e2e_before "$deadline" || fail "the match did not go on after minute $at"
  sleep 0.05
done
[[ -z "$(screen_row 1)$(screen_row 2)" ]] || fail "the match went on drawing outside its place"
echo "ok"
