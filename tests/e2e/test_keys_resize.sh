#!/usr/bin/env bash
# No key typed is lost to a resize: only the keys that arrive while the
# small-window notice is on the screen are dropped. Each case types at the
# manager's name prompt, resizes, and types on at once after the window is
# big again (one tmux command, so nothing comes between the two).
source "$(dirname "$0")/lib.sh"

# Waits until the prompt shows NAME: the game has read every key by then,
# and its echo reaches the pane a moment later.
name_becomes() { wait_for_row_is 3 "Escreva o seu nome: $1" 5; }

# The window back to 80 x 25 and TEXT typed straight after it, with the
# resizes of SIZES (COLUMNSxROWS ...) before them, all in one tmux command.
resize_then_type() {
  local text="$1" size command=()
  shift
  for size in "$@" 80x25; do command+=(resize-window -t game -x "${size%x*}" -y "${size#*x}" \;); done
  E2E_SENT=$((E2E_SENT + ${#text}))
  tm "${command[@]}" send-keys -t "$E2E_PANE" -l -- "$text"
}

# Shrunk for as long as it takes the notice to go up, then back at once.
start_game
to_name_prompt 1
press A
resize_window 80 20
wait_for "pequena demais"
resize_then_type F
settle
name_becomes AF
tm kill-server

# Shrunk and back at once, the notice maybe never up: nothing lost.
E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
start_game
to_name_prompt 1
press A
resize_then_type F 80x20
settle
name_becomes AF

# A storm of resizes between accented letters (two bytes each), then
# Backspace: every key counts.
press BSpace BSpace
wait_for_row_is 3 "Escreva o seu nome:" 5
type_text "Jo"
settle
resize_then_type "ão Ça" 80x18 60x25 80x22 100x30 79x25
send_keys BSpace
type_text "ç"
settle
name_becomes "João Çç"
send_keys Enter
wait_for "Boa sorte!"
screen_text | grep -qF "João Çç" || fail "the welcome does not name João Çç"
echo "ok"
