#!/usr/bin/env bash
# Ctrl+S and Ctrl+Q are keys to the full-screen game, never the terminal's
# flow control: the game goes on drawing. A signal ends the game with
# 128 + its number and the terminal given back (modes, normal screen,
# cursor) even while the terminal's output is stopped and the game is held
# in a write, and two SIGQUITs at once still leave the terminal restored.
source "$(dirname "$0")/lib.sh"

# A SIGQUIT leaves no core in the game's directory.
ulimit -c 0

# A game of its own (ARG... its arguments), under a shell that stays, on its
# main menu.
game_on_menu() {
  # A fresh server for each: lib.sh's tm uses the socket.
  # shellcheck disable=SC2034
  E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
  start_game_in_shell "$@"
  new_game 1 "Rui"
}

pane_tty() { tm display-message -p -t "$E2E_PANE" '#{pane_tty}'; }

# Stops (off) or starts (on) the pane's output, as a Ctrl+S under IXON
# would, from outside the game.
flow() {
  python3 -c '
import os, sys, termios
fd = os.open(sys.argv[1], os.O_RDWR | os.O_NOCTTY | os.O_NONBLOCK)
termios.tcflow(fd, termios.TCOOFF if sys.argv[2] == "off" else termios.TCOON)
' "$(pane_tty)" "$1"
}

# The pane's modes once the game has ended: a line at a time, with echo and
# the usual line ends.
expect_modes_given_back() {
  local modes flag
  modes="$(stty -a -F "$(pane_tty)")"
  for flag in icanon echo icrnl onlcr; do
    [[ " ${modes//$'\n'/ } " == *" $flag "* ]] || fail "$1: after the game the terminal has -$flag: $modes"
  done
  screen_text | grep -qx "terminal modes restored" || fail "$1: the terminal modes changed"
  [[ "$(terminal_flags)" == "0 1 0" ]] || fail "$1: after the game the flags are $(terminal_flags)"
  [[ -z "$(find . -maxdepth 1 -name '.bolanova-*')" ]] || fail "$1: the game left $(find . -maxdepth 1 -name '.bolanova-*')"
}

# Ctrl+S reaches the game as a key: the menu ignores it, and the next key
# is answered on the screen at once. So does Ctrl+Q.
game_on_menu
modes="$(stty -a -F "$(pane_tty)")"
[[ " ${modes//$'\n'/ } " == *" -ixon "* ]] || fail "while playing the terminal's flow control is on: $modes"
press C-s
press 4
wait_for "Classificação Geral"
press Enter
wait_for_row 1 "MENU PRINCIPAL"
press C-q 1
wait_for "Titular"
grep -q ' key 19$' "$E2E_WAITS" || fail "the game never read Ctrl+S"
grep -q ' key 17$' "$E2E_WAITS" || fail "the game never read Ctrl+Q"
kill -s TERM "$(game_child_pid)"
wait_for "exit status"
screen_text | grep -qx "exit status 143" || fail "SIGTERM after Ctrl+S: not status 143"
expect_modes_given_back "SIGTERM after Ctrl+S"
tm kill-server

# Back from Ctrl+Z the flow control is still off: Ctrl+S is still a key.
# shellcheck disable=SC2034
E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
start_game_in_job_shell
new_game 1 "Rui"
suspend_game
resume_game
wait_for_row 1 "MENU PRINCIPAL"
modes="$(stty -a -F "$(pane_tty)")"
[[ " ${modes//$'\n'/ } " == *" -ixon "* ]] || fail "back from Ctrl+Z the terminal's flow control is on: $modes"
press C-s 4
wait_for "Classificação Geral"
tm kill-server

# After Ctrl+S each signal ends the game; with the output stopped from
# outside it ends the game held in a write (the squad screen being drawn)
# as well as one waiting for a key.
cases=(
  "TERM key 143"
  "INT key 130"
  "HUP key 129"
  "TERM drawing 143"
  "INT drawing 130"
  "HUP drawing 129"
  "TERM waiting 143"
  "QUIT drawing 131"
)
for c in "${cases[@]}"; do
  read -r signal when expected <<<"$c"
  game_on_menu
  case "$when" in
    key) press C-s ;;
    waiting) flow off ;;
    drawing)
      flow off
      send_keys 1
      # The key is read; the screen it brings cannot go out.
      e2e_settle "" "$E2E_TIMEOUT"
      ;;
  esac
  kill -s "$signal" "$(game_child_pid)"
  wait_for "exit status"
  screen_text | grep -qx "exit status $expected" || fail "SIG$signal ($when): expected exit status $expected"
  expect_modes_given_back "SIG$signal ($when)"
  tm kill-server
done

# Line by line as well: a signal ends the game held in a write.
game_on_menu --screen-reader
flow off
send_keys 1
e2e_settle "" "$E2E_TIMEOUT"
kill -s TERM "$(game_child_pid)"
wait_for "exit status"
screen_text | grep -qx "exit status 143" || fail "--screen-reader, SIGTERM while drawing: not status 143"
expect_modes_given_back "--screen-reader, SIGTERM while drawing"
tm kill-server

# A SIGQUIT in the middle of a stream of random keys, Ctrl+S among them
# (not Ctrl+C, Ctrl+Z, Ctrl+\\ nor "*", which would end or stop the game
# otherwise).
RANDOM=27
for round in 1 2 3; do
  game_on_menu
  bytes=()
  while ((${#bytes[@]} < 300)); do
    byte=$((RANDOM % 256))
    ((byte == 3 || byte == 0x1a || byte == 0x1c || byte == 0x2a)) && continue
    bytes+=("$(printf '%02x' "$byte")")
  done
  tm send-keys -t "$E2E_PANE" -H 13 "${bytes[@]}"
  kill -s QUIT "$(game_child_pid)"
  wait_for "exit status"
  screen_text | grep -qx "exit status 131" || fail "SIGQUIT amid random keys (round $round): not status 131"
  expect_modes_given_back "SIGQUIT amid random keys (round $round)"
  tm kill-server
done

# Two SIGQUITs at once, the game held in a write: the second waits for the
# first to give the terminal back.
game_on_menu
flow off
send_keys 1
e2e_settle "" "$E2E_TIMEOUT"
pid="$(game_child_pid)"
kill -s QUIT "$pid" "$pid"
wait_for "exit status"
screen_text | grep -qx "exit status 131" || fail "two SIGQUITs: not status 131"
expect_modes_given_back "two SIGQUITs"
echo "ok"
