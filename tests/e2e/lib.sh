# shellcheck shell=bash
# Helpers for the end-to-end tests: the real game in tmux at 80 x 25.
# Source it from a test script; each test runs in a fresh temporary
# directory, which is also the game's current directory.
#
#   start_game [ARG...]      starts the game (env: GAME_ENV array of VAR=value)
#   send_keys KEY...         tmux key names: Enter, Escape, C-r, a, ...
#   type_text TEXT           the characters of TEXT, literally
#   press KEY...             sends the keys one by one, each once the game
#                            waits for it, and returns when the game has dealt
#                            with the last and waits again: after it the
#                            screen is what those keys made (or left) of it
#   settle [SECONDS]         waits until the game has read (or dropped) every
#                            key sent and waits for the next (or has ended)
#   forget_unread_keys       settle no longer waits for the keys sent that the
#                            game has not read (or dropped)
#   wait_for TEXT [SECONDS]  waits until the game has read every key sent,
#                            then polls the screen until TEXT is on it
#   wait_for_row N TEXT [SECONDS]  the same, until row N holds TEXT
#   wait_for_row_is N TEXT [SECONDS]  the same, until row N is exactly TEXT
#   screen_row N             row N (1-based) as text, trailing blanks removed
#   screen_text              the whole screen as text
#   screen_colours           the whole screen with colour escapes (-e)
#   cell_style ROW COLUMN    "FG BG BOLD" of a cell: SGR colour codes (39/49
#                            default), BOLD 1 or 0, e.g. "93 40 0"
#   wait_dropped N           waits until the game has dropped N keys in all
#                            (typed behind the small-window notice)
#   wait_exit [SECONDS]      waits for the game to end; prints its status
#   start_game_in_shell [ARG...]  the game under a shell that then reports
#                            "exit status N" and whether the terminal modes
#                            (stty) came back as they were; game_child_pid
#                            gives the game's process id there
#   start_game_in_job_shell [ARG...]  the game run from an interactive
#                            shell with job control, as a player runs it
#   suspend_game             Ctrl+Z: waits until the shell says the game
#                            stopped and has the terminal back
#   resume_game              "fg" in that shell
#   to_first_matchday        from the menu of a new game: "6", the forced
#                            tactics, formation 2, up to "Jogos de hoje"
#   save_as NAME             from the menu: "G", "s", NAME and Enter
#   quit_unsaved [WHEN]      from the menu: "*", "n", and the game ends with
#                            status 0 (WHEN says where, in the failure)
#   load_at_start NAME       title, "s" to the load offer, NAME and Enter
#   to_nationality_list      title, no saved game, up to the nationality list
#   to_name_prompt MODE      title, no saved game, "pt", game mode MODE, up
#                            to the manager's name prompt
#   play_installed_game DATADIR CODE  an installed game, from the empty
#                            directory, on its own data, to the menu and out
#   fail MESSAGE             reports, shows the screen, ends the test with
#                            status 1 (also from inside a $(...))
#
# The game appends a line to $E2E_WAITS each time it starts to wait for a
# key ("N wait WHAT", WHAT being what it waits for: "enter", "line 8",
# "keys sSnN", "keys SN fold"), when the key has come ("N key CODE"), when
# the keyboard's bytes made keys ("N input BYTES KEYS") or were dropped
# behind the small-window notice ("N drop BYTES KEYS"), and when it ends
# ("end"); settle and press use it instead of sleeping, and e2e_log_read
# keeps its counts (E2E_LOG_KEYS read, E2E_LOG_DROPPED dropped, E2E_LOG_STATE
# wait, key or end) for a test to look at. A key the game never reads (C-c)
# is given up on after E2E_SETTLE_QUIET seconds without a line. A game
# started without BOLANOVA_KEY_WAIT_LOG (a test's own e2e_command) leaves no
# log, and they wait for nothing.

set -euo pipefail

E2E_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BOLANOVA_BIN="${BOLANOVA_BIN:-$E2E_ROOT/build/bolanova}"
[[ -x "$BOLANOVA_BIN" ]] || { echo "e2e: no game binary at $BOLANOVA_BIN" >&2; exit 1; }
command -v tmux >/dev/null || { echo "e2e: tmux is not installed" >&2; exit 1; }

E2E_TIMEOUT="${E2E_TIMEOUT:-10}"
E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
E2E_DIR="$(mktemp -d "${TMPDIR:-/tmp}/bolanova-e2e.XXXXXX")"
# Outside the game's directory, so that no listing of it shows the log.
E2E_HOOK_DIR="$(mktemp -d "${TMPDIR:-/tmp}/bolanova-e2e-hook.XXXXXX")"
E2E_WAITS="$E2E_HOOK_DIR/key-waits"
# Keys sent to the game since the log began, as the game counts them.
E2E_SENT=0
E2E_SENT_UNKNOWN=
E2E_SETTLE_QUIET="${E2E_SETTLE_QUIET:-1}"
# The test's own shell: fail ends it from inside a $(...) too.
E2E_PID=$$
trap 'exit 1' USR1
E2E_PANE="game:0.0"
# The terminal type inside tmux; tmux-256color has 16 colours and more.
E2E_TERM="${E2E_TERM:-tmux-256color}"
GAME_ENV=()
# The window's size when the game starts.
E2E_COLUMNS=80
E2E_ROWS=25
# tmux must treat the pane as UTF-8 whatever the caller's locale is.
export LC_ALL=C.UTF-8
cd "$E2E_DIR"

# The live processes of the panes' sessions, one pid a line: the pane's
# program leads its session, and a game started by a pane's shell is in
# the same session.
e2e_session_members() {
  local pid sid stat leader
  while read -r pid sid stat; do
    [[ "$stat" == Z* ]] && continue
    for leader in "$@"; do
      if [[ "$sid" == "$leader" ]]; then
        echo "$pid"
        break
      fi
    done
  done < <(ps -e -o pid=,sid=,stat=)
}

# Closing the panes hangs up their terminals, and every game exits on the
# hangup; e2e_cleanup waits for that. A game under the sanitizers checks
# for leaks as it exits, stopping itself for the check, and the hangup's
# SIGCONT can cancel that stop: the check then waits forever, spinning on
# a processor. What is still there after E2E_TIMEOUT seconds is killed;
# outside the sanitizers a game that outlived its terminal fails the test
# (E2E_OUTLIVED, which e2e_exit turns into the test's status).
E2E_OUTLIVED=
# Ends the test's tmux server and what ran in its panes (see above), and
# waits until the server's process has gone: a server started meanwhile on
# the same socket would reach the one going away ("server exited
# unexpectedly").
e2e_end_server() {
  local leaders left deadline server
  leaders="$(tmux -L "$E2E_SOCKET" list-panes -a -F '#{pane_pid}' 2>/dev/null || true)"
  server="$(tmux -L "$E2E_SOCKET" display-message -p '#{pid}' 2>/dev/null || true)"
  tmux -L "$E2E_SOCKET" kill-server >/dev/null 2>&1 || true
  deadline=$(($(e2e_now_ms) + E2E_TIMEOUT * 1000))
  if [[ -n "$leaders" ]]; then
    # shellcheck disable=SC2086 # one pid a word
    while left="$(e2e_session_members $leaders)" && [[ -n "$left" ]] && e2e_before "$deadline"; do
      e2e_pause 0.05
    done
    if [[ -n "$left" ]]; then
      echo "e2e: still running ${E2E_TIMEOUT} s after their terminal closed, killed: ${left//$'\n'/ }" >&2
      # shellcheck disable=SC2086 # one pid a word
      kill -KILL $left 2>/dev/null || true
      [[ -n "${ASAN_OPTIONS:-}" ]] || E2E_OUTLIVED=1
    fi
  fi
  while [[ -n "$server" && -e "/proc/$server" ]] && e2e_before "$deadline"; do
    e2e_pause 0.01
  done
}
e2e_cleanup() {
  e2e_end_server
  cd /
  rm -rf "$E2E_DIR" "$E2E_HOOK_DIR"
}
e2e_exit() {
  local status=$?
  e2e_cleanup
  [[ -z "$E2E_OUTLIVED" ]] || status=1
  exit "$status"
}
trap e2e_exit EXIT

# tmux on the test's own socket; a kill-server in a test ends what ran in
# its panes too, as the test's own end does (e2e_end_server).
tm() {
  if [[ "${1:-}" == kill-server ]]; then
    e2e_end_server
    return
  fi
  tmux -L "$E2E_SOCKET" "$@"
}

# Milliseconds on the wall clock, for deadlines ($SECONDS ticks in whole
# seconds, so a 1-second deadline could come at once). e2e_now sets E2E_NOW
# without starting a process, for the helpers' own loops.
e2e_now() {
  local t="${EPOCHREALTIME/[.,]/}"
  E2E_NOW=$((10#$t / 1000))
}
e2e_now_ms() {
  e2e_now
  echo "$E2E_NOW"
}
e2e_deadline() { echo $(($(e2e_now_ms) + $1 * 1000)); }
e2e_before() {
  e2e_now
  ((E2E_NOW < $1))
}
# A pause of SECONDS (fractions allowed) without starting a process: a read
# that times out on a pipe nobody writes to.
exec {E2E_PAUSE_FD}<> <(:)
e2e_pause() { read -r -t "$1" -u "$E2E_PAUSE_FD" _ || true; }

# The game's command line: exec, so the pane's exit status is the game's.
e2e_command() {
  local env=(LANG=C.UTF-8 LC_ALL=C.UTF-8 BOLANOVA_NO_WAIT=1 BOLANOVA_SEED=1
    BOLANOVA_KEY_WAIT_LOG="$E2E_WAITS" "${GAME_ENV[@]}")
  printf 'exec env'
  printf ' %q' "${env[@]}" "$BOLANOVA_BIN" "$@"
}

# The server starts first, with the options in place: a game that ends at
# once must still leave its pane and exit status behind, and a child that
# exits while the server is still starting can lose its SIGCHLD (the pane
# then stays dead without a status).
e2e_server() {
  tm -f /dev/null start-server \; \
    set-option -g exit-empty off \; \
    set-option -g remain-on-exit on \; \
    set-option -g escape-time 0 \; \
    set-option -g default-terminal "$E2E_TERM" \; \
    set-option -g status off
}

# The key-wait log, read as it grows through a descriptor of the helpers'
# own (never from a $(...): the reading would be lost with the subshell).
E2E_LOG_FD=
E2E_LOG_OWNER=
E2E_LOG_PARTIAL=
E2E_LOG_KEYS=0    # keys the game read
E2E_LOG_DROPPED=0 # keys the game dropped unread (the small-window notice)
E2E_LOG_BYTES=0   # keyboard bytes the game told of, taken or dropped
E2E_LOG_MADE=0    # the keys those bytes made
E2E_LOG_STATE=    # the last wait, key or end line: wait, key or end
E2E_LOG_LINES=0   # lines read so far
e2e_log_line() {
  E2E_LOG_LINES=$((E2E_LOG_LINES + 1))
  case "$1" in
    end) E2E_LOG_STATE=end ;;
    *" wait "*) E2E_LOG_STATE="wait" ;;
    *" key "*)
      E2E_LOG_STATE=key
      E2E_LOG_KEYS=$((E2E_LOG_KEYS + 1))
      ;;
    *)
      if [[ "$1" =~ ^[0-9]+\ (input|drop)\ ([0-9]+)\ ([0-9]+)$ ]]; then
        E2E_LOG_BYTES=$((E2E_LOG_BYTES + BASH_REMATCH[2]))
        E2E_LOG_MADE=$((E2E_LOG_MADE + BASH_REMATCH[3]))
        [[ "${BASH_REMATCH[1]}" == input ]] || E2E_LOG_DROPPED=$((E2E_LOG_DROPPED + BASH_REMATCH[3]))
      fi
      ;;
  esac
}
# Takes in the lines the game has written since the last look; false when
# there is no log (yet).
e2e_log_read() {
  # In a subshell ($(...)) the descriptor's reading would move the test's
  # own: the subshell reads the log afresh through a descriptor of its own.
  if [[ -n "$E2E_LOG_FD" && "$E2E_LOG_OWNER" != "$BASHPID" ]]; then
    exec {E2E_LOG_FD}<&-
    E2E_LOG_FD='' E2E_LOG_PARTIAL='' E2E_LOG_KEYS=0 E2E_LOG_DROPPED=0 E2E_LOG_BYTES=0 E2E_LOG_MADE=0 E2E_LOG_LINES=0
  fi
  if [[ -z "$E2E_LOG_FD" ]]; then
    [[ -f "$E2E_WAITS" ]] || return 1
    exec {E2E_LOG_FD}<"$E2E_WAITS"
    E2E_LOG_OWNER="$BASHPID"
  fi
  local line
  while IFS= read -r -u "$E2E_LOG_FD" line; do
    e2e_log_line "$E2E_LOG_PARTIAL$line"
    E2E_LOG_PARTIAL=
  done
  # A line the game is still writing: the rest comes with the next look.
  E2E_LOG_PARTIAL+="$line"
  return 0
}
# The keys sent that the game has read or dropped.
e2e_keys_done() { echo $((E2E_LOG_KEYS + E2E_LOG_DROPPED)); }

# Keys sent to an earlier game that it never read do not count for this one.
e2e_new_game_keys() {
  e2e_log_read || true
  E2E_SENT=$((E2E_LOG_KEYS + E2E_LOG_DROPPED))
  E2E_SENT_UNKNOWN=
  # An earlier game's "end" is not this one's.
  E2E_LOG_STATE=
}

# Waits until the game has dropped N keys in all (E2E_LOG_DROPPED), as its
# log says.
wait_dropped() {
  local deadline
  deadline="$(e2e_deadline "$E2E_TIMEOUT")"
  until e2e_log_read && ((E2E_LOG_DROPPED >= $1)); do
    e2e_before "$deadline" || fail "the game dropped $E2E_LOG_DROPPED keys, not $1"
    e2e_pause 0.005
  done
}

# shellcheck disable=SC2120 # the game's arguments are optional
start_game() {
  e2e_new_game_keys
  e2e_server
  tm new-session -d -s game -x "$E2E_COLUMNS" -y "$E2E_ROWS" -c "$E2E_DIR" "$(e2e_command "$@")"
}

# The game as a child of a shell that stays after it, so that the terminal's
# state after the game can be read.
start_game_in_shell() {
  local script
  script='before=$(stty -g); "$@"; status=$?; after=$(stty -g)
if [ "$before" = "$after" ]; then echo "terminal modes restored"; else echo "terminal modes changed"; fi
echo "exit status $status"; exec sleep 600'
  e2e_new_game_keys
  e2e_server
  tm new-session -d -s game -x "$E2E_COLUMNS" -y "$E2E_ROWS" -c "$E2E_DIR" \
    "$(printf 'exec bash -c %q bash' "$script") $(e2e_command "$@" | sed 's/^exec //')"
}

game_child_pid() {
  local shell_pid pid deadline
  deadline="$(e2e_deadline "$E2E_TIMEOUT")"
  shell_pid="$(tm display-message -p -t "$E2E_PANE" '#{pane_pid}')"
  until pid="$(cat "/proc/$shell_pid/task/$shell_pid/children" 2>/dev/null)" && [[ -n "${pid// /}" ]]; do
    e2e_before "$deadline" || fail "no game process under the shell"
    sleep 0.05
  done
  echo "${pid// /}"
}

start_game_in_job_shell() {
  local deadline
  e2e_new_game_keys
  e2e_server
  tm new-session -d -s game -x "$E2E_COLUMNS" -y "$E2E_ROWS" -c "$E2E_DIR" \
    "exec env PS1='$ ' HISTFILE=/dev/null bash --norc --noprofile -i"
  deadline="$(e2e_deadline "$E2E_TIMEOUT")"
  until [[ "$(screen_text)" == *'$'* ]]; do
    e2e_before "$deadline" || fail "the shell gave no prompt"
    sleep 0.02
  done
  # Typed into the shell: no key of the game's.
  tm send-keys -t "$E2E_PANE" -l -- "$(e2e_command "$@" | sed 's/^exec //')"
  tm send-keys -t "$E2E_PANE" Enter
}

suspend_game() {
  local deadline
  tm send-keys -t "$E2E_PANE" C-z
  deadline="$(e2e_deadline "$E2E_TIMEOUT")"
  until screen_text | grep -q '^\[1\]+ *Stopped'; do
    e2e_before "$deadline" || fail "the game did not stop on Ctrl+Z"
    sleep 0.02
  done
}

resume_game() {
  tm send-keys -t "$E2E_PANE" -l fg
  tm send-keys -t "$E2E_PANE" Enter
}

# "alternate_on cursor_flag keypad_cursor_flag" of the pane: 0 1 0 on a
# terminal given back as it was.
terminal_flags() { tm display-message -p -t "$E2E_PANE" '#{alternate_on} #{cursor_flag} #{keypad_cursor_flag}'; }

# Resizes the game's window, as a player dragging its corner.
resize_window() { tm resize-window -t game -x "$1" -y "$2"; }

# How many keys the game gets from one argument of send_keys: one for a
# tmux key name, one per character for anything else (into E2E_KEY_COUNT
# with e2e_count_keys, printed by e2e_key_count).
e2e_count_keys() {
  case "$1" in
    Enter | Escape | BSpace | Tab | Space | Up | Down | Left | Right | Home | End | DC | IC | PPage | NPage | \
      PageUp | PageDown | F[0-9] | F1[0-2] | [CMS]-?*) E2E_KEY_COUNT=1 ;;
    *) E2E_KEY_COUNT="${#1}" ;;
  esac
}
e2e_key_count() {
  e2e_count_keys "$1"
  echo "$E2E_KEY_COUNT"
}

# Raw bytes (-H HEX...): how many keys they make is the terminal decoder's
# business, which the game's log tells: once the keys sent before are read,
# the bytes go, and the count of keys grows by what the game says they
# made. Without a log (or when the game does not take the bytes while the
# log stays quiet), settle falls back to waiting for quiet.
e2e_send_bytes() {
  local bytes=$#
  if ! e2e_log_read; then
    E2E_SENT_UNKNOWN=1
    tm send-keys -t "$E2E_PANE" -H "$@"
    return
  fi
  e2e_settle "" "$E2E_TIMEOUT"
  local told=$((E2E_LOG_BYTES + bytes)) made="$E2E_LOG_MADE" lines quiet_since
  tm send-keys -t "$E2E_PANE" -H "$@"
  e2e_now
  quiet_since="$E2E_NOW" lines="$E2E_LOG_LINES"
  for (( ; ; )); do
    e2e_log_read || true
    if ((E2E_LOG_BYTES >= told)); then
      E2E_SENT=$((E2E_SENT + E2E_LOG_MADE - made))
      return
    fi
    e2e_now
    if ((E2E_LOG_LINES != lines)); then
      lines="$E2E_LOG_LINES" quiet_since="$E2E_NOW"
    elif ((E2E_NOW - quiet_since >= E2E_SETTLE_QUIET * 1000)) || [[ "$E2E_LOG_STATE" == end ]]; then
      E2E_SENT_UNKNOWN=1
      return
    fi
    e2e_pause 0.005
  done
}

send_keys() {
  local key
  if [[ "${1:-}" == -H ]]; then
    shift
    e2e_send_bytes "$@"
    return
  fi
  for key in "$@"; do
    e2e_count_keys "$key"
    E2E_SENT=$((E2E_SENT + E2E_KEY_COUNT))
  done
  tm send-keys -t "$E2E_PANE" "$@"
}
type_text() {
  E2E_SENT=$((E2E_SENT + ${#1}))
  tm send-keys -t "$E2E_PANE" -l -- "$1"
}

# The keys the game has read (a fresh count of the whole log), and whether
# it is waiting for the next now.
e2e_keys_read() {
  if [[ -f "$E2E_WAITS" ]]; then grep -c '^[0-9]* key ' "$E2E_WAITS" || true; else echo 0; fi
}
e2e_waiting() {
  e2e_log_read || return 1
  [[ "$E2E_LOG_STATE" == wait ]]
}
e2e_ended() {
  e2e_log_read || return 1
  [[ "$E2E_LOG_STATE" == end ]]
}
e2e_pane_dead() { [[ "$(tm display-message -p -t "$E2E_PANE" '#{pane_dead}' 2>/dev/null || echo 1)" == 1 ]]; }

# Waits until the game has read (or dropped) every key sent, and, with
# "idle", until it waits for the next key, or has ended. Keys it never reads
# are given up on once the log has been quiet for E2E_SETTLE_QUIET seconds
# (with "idle", while the game waits for a key). Looks at the log every 5 ms
# without starting a process; at the pane, whether the game died without a
# word, only once the log has been quiet for a fifth of a second.
e2e_settle() {
  local idle="$1" timeout="$2" deadline quiet_since lines=-1 done_keys pane_checked=0
  e2e_now
  deadline=$((E2E_NOW + timeout * 1000)) quiet_since="$E2E_NOW"
  for (( ; ; )); do
    # No log: a game started without the hook (or not yet started) has
    # nothing to wait for.
    e2e_log_read || return 0
    [[ "$E2E_LOG_STATE" == end ]] && return 0
    done_keys=$((E2E_LOG_KEYS + E2E_LOG_DROPPED))
    if [[ -z "$E2E_SENT_UNKNOWN" ]] && ((done_keys >= E2E_SENT)) && { [[ -z "$idle" ]] || [[ "$E2E_LOG_STATE" == wait ]]; }; then
      return 0
    fi
    e2e_now
    if ((E2E_LOG_LINES != lines)); then
      lines="$E2E_LOG_LINES" quiet_since="$E2E_NOW"
    else
      if ((E2E_NOW - quiet_since >= 200 && E2E_NOW - pane_checked >= 200)); then
        pane_checked="$E2E_NOW"
        e2e_pane_dead && return 0
      fi
      if { [[ -z "$idle" ]] || [[ "$E2E_LOG_STATE" == wait ]]; } && ((E2E_NOW - quiet_since >= E2E_SETTLE_QUIET * 1000)); then
        [[ -n "$E2E_SENT_UNKNOWN" ]] || echo "e2e: $((E2E_SENT - done_keys)) of the keys sent never reached the game" >&2
        E2E_SENT="$done_keys"
        E2E_SENT_UNKNOWN=
        return 0
      fi
    fi
    ((E2E_NOW < deadline)) || fail "the game did not come to wait for a key within ${timeout}s ($done_keys of $E2E_SENT keys read)"
    e2e_pause 0.005
  done
}

# shellcheck disable=SC2120 # the timeout is optional
settle() { e2e_settle idle "${1:-$E2E_TIMEOUT}"; }

forget_unread_keys() { e2e_new_game_keys; }

press() {
  local key
  for key in "$@"; do
    settle
    send_keys "$key"
  done
  settle
}

screen_text() { tm capture-pane -p -t "$E2E_PANE"; }
# The whole screen once the game waits for a key, every key sent read, and
# tmux has taken in all the game wrote before: curses may send a screen's
# rows in any order, so a text seen on one row says nothing of the others.
# A title written to the pane's terminal after the game's output shows in
# tmux only once tmux has read that output.
# shellcheck disable=SC2120 # the timeout is optional
settled_screen() {
  local timeout="${1:-$E2E_TIMEOUT}" deadline mark
  deadline="$(e2e_deadline "$timeout")"
  settle "$timeout"
  mark="bolanova-e2e-$BASHPID-$RANDOM$RANDOM"
  printf '\033]2;%s\033\\' "$mark" >"$(tm display-message -p -t "$E2E_PANE" '#{pane_tty}')"
  until [[ "$(tm display-message -p -t "$E2E_PANE" '#{pane_title}')" == "$mark" ]]; do
    e2e_before "$deadline" || fail "tmux did not take in the game's screen within ${timeout}s"
    e2e_pause 0.005
  done
  screen_text
}
screen_colours() { tm capture-pane -p -e -t "$E2E_PANE"; }
# Row N into E2E_ROW, trailing blanks removed: one tmux call, no subshell
# of the helpers' own.
e2e_capture_row() {
  E2E_ROW="$(tm capture-pane -p -t "$E2E_PANE" -S $(($1 - 1)) -E $(($1 - 1)) 2>/dev/null)" || E2E_ROW=
  E2E_ROW="${E2E_ROW%"${E2E_ROW##*[![:space:]]}"}"
}
screen_row() {
  e2e_capture_row "$1"
  echo "$E2E_ROW"
}

cell_style() {
  screen_colours | python3 -c '
import re, sys
row, column = int(sys.argv[1]), int(sys.argv[2])
fg, bg, bold = "39", "49", 0
for r, line in enumerate(sys.stdin.read().split("\n"), 1):
    c = 0
    for part in re.split(r"(\x1b\[[0-9;]*m)", line):
        if part.startswith("\x1b["):
            codes = part[2:-1].split(";") if part[2:-1] else ["0"]
            i = 0
            while i < len(codes):
                n = int(codes[i] or 0)
                if n == 0: fg, bg, bold = "39", "49", 0
                elif n == 1: bold = 1
                elif n == 22: bold = 0
                elif 30 <= n <= 37 or 90 <= n <= 97 or n == 39: fg = str(n)
                elif 40 <= n <= 47 or 100 <= n <= 107 or n == 49: bg = str(n)
                elif n in (38, 48):
                    width = 3 if codes[i + 1] == "5" else 5
                    value = n == 38 and "38;" or "48;"
                    value += ";".join(codes[i + 1:i + width])
                    if n == 38: fg = value
                    else: bg = value
                    i += width - 1
                i += 1
            continue
        for ch in part:
            c += 1
            if r == row and c == column:
                print(fg, bg, bold)
                sys.exit(0)
    if r == row:
        break
print(fg, bg, bold)
' "$1" "$2"
}

fail() {
  echo "FAIL: $*" >&2
  echo "---- screen ----" >&2
  screen_text >&2 || true
  echo "----------------" >&2
  ((BASH_SUBSHELL == 0)) || kill -s USR1 "$E2E_PID"
  exit 1
}

wait_for() {
  local text="$1" timeout="${2:-$E2E_TIMEOUT}" deadline
  e2e_now
  deadline=$((E2E_NOW + timeout * 1000))
  e2e_settle "" "$timeout"
  until [[ "$(screen_text 2>/dev/null)" == *"$text"* ]]; do
    e2e_before "$deadline" || fail "\"$text\" did not appear within ${timeout}s"
    e2e_pause 0.01
  done
}

wait_for_row() {
  local row="$1" text="$2" timeout="${3:-$E2E_TIMEOUT}" deadline
  e2e_now
  deadline=$((E2E_NOW + timeout * 1000))
  e2e_settle "" "$timeout"
  until e2e_capture_row "$row" && [[ "$E2E_ROW" == *"$text"* ]]; do
    e2e_before "$deadline" || fail "row $row did not show \"$text\" within ${timeout}s (it shows \"$(screen_row "$row")\")"
    e2e_pause 0.01
  done
}

wait_for_row_is() {
  local row="$1" text="$2" timeout="${3:-$E2E_TIMEOUT}" deadline
  e2e_now
  deadline=$((E2E_NOW + timeout * 1000))
  e2e_settle "" "$timeout"
  until e2e_capture_row "$row" && [[ "$E2E_ROW" == "$text" ]]; do
    e2e_before "$deadline" || fail "row $row did not become \"$text\" within ${timeout}s (it is \"$(screen_row "$row")\")"
    e2e_pause 0.01
  done
}

assert_row() {
  e2e_capture_row "$1"
  [[ "$E2E_ROW" == "$2" ]] || fail "row $1 is \"$E2E_ROW\", expected \"$2\""
}

# The exit status of the game once it has ended (128 + n when a signal n
# killed it). The pane can be marked dead a moment before its status is
# readable, so poll for both. tmux (3.3) now and then misses the SIGCHLD of
# a pane and leaves it a zombie with no status: after a moment, nudge our
# own server with a SIGCHLD so that it reaps it.
# shellcheck disable=SC2120 # the timeout is optional
wait_exit() {
  local timeout="${1:-$E2E_TIMEOUT}" deadline state dead_polls=0
  deadline="$(e2e_deadline "$timeout")"
  for (( ; ; )); do
    state="$(tm display-message -p -t "$E2E_PANE" '#{pane_dead}:#{pane_dead_status}:#{pane_dead_signal}' 2>/dev/null || true)"
    if [[ "$state" == 1:?*:* ]]; then
      local status="${state#1:}"
      echo "${status%%:*}"
      return 0
    fi
    if [[ "$state" == 1::?* ]]; then
      echo $((128 + ${state##*:}))
      return 0
    fi
    if [[ "$state" == 1::* ]] && ((++dead_polls % 4 == 0)); then
      kill -s CHLD "$(tm display-message -p '#{pid}')" 2>/dev/null || true
    fi
    e2e_before "$deadline" || fail "the game did not end within ${timeout}s"
    sleep 0.05
  done
}

# The game's process id (for signals).
game_pid() { tm display-message -p -t "$E2E_PANE" '#{pane_pid}'; }

# From the title, answers "s" to the load offer and names saved game NAME.
load_at_start() {
  wait_for "Bolanova"
  send_keys Enter
  wait_for "Quer carregar um jogo gravado (s/n) :"
  send_keys s
  wait_for_row 18 "Nome do jogo gravado:"
  type_text "$1"
  send_keys Enter
}

to_first_matchday() {
  send_keys 6
  wait_for "Escolha a táctica da sua equipa!"
  send_keys Enter
  wait_for "Tácticas de jogo"
  send_keys 2
  wait_for "Jogos de hoje"
}

# shellcheck disable=SC2120 # where it is said is optional
quit_unsaved() {
  send_keys '*'
  wait_for "Quer gravar o jogo (s/n) :"
  send_keys n
  local status
  status="$(wait_exit)"
  [[ "$status" == 0 ]] || fail "exit status $status${1:+ $1}"
}

save_as() {
  send_keys G
  wait_for "Quer gravar o jogo (s/n) :"
  send_keys s
  wait_for_row 18 "Nome do jogo a gravar:"
  type_text "$1"
  send_keys Enter
}

# Plays through the start up to the manager's name prompt: title, no saved
# game, the nationality "pt" and the game mode MODE (1 career, 2 choice of
# club).
to_nationality_list() {
  wait_for "Bolanova"
  send_keys Enter
  wait_for "Quer carregar um jogo gravado"
  send_keys n
  wait_for "Nacionalidade das equipas"
}

to_name_prompt() {
  to_nationality_list
  type_text "pt"
  send_keys Enter
  wait_for "Modos de jogo"
  send_keys "$1"
  wait_for "Escreva o seu nome"
}

# Plays through the start: title, no saved game, the nationality, the game
# mode (1 career, 2 choice of club; for 2 the club key follows), the
# manager's name and the welcome screen, up to the main menu.
new_game() {
  local mode="$1" name="$2" club="${3:-}"
  to_name_prompt "$mode"
  type_text "$name"
  send_keys Enter
  if [[ "$mode" == 2 ]]; then
    wait_for "Seleccione a equipa que quer treinar"
    send_keys "$club"
  fi
  wait_for "Boa sorte!"
  send_keys Enter
  wait_for "MENU PRINCIPAL"
}

# An installed game ($BOLANOVA_BIN) started from the test's empty directory:
# it settles on DATADIR, lists every bundled nationality, plays CODE in
# career mode to the main menu, quits without saving with status 0 and
# leaves no file behind.
play_installed_game() {
  local datadir="$1" code="$2" found f listing
  found="$("$BOLANOVA_BIN" --help | sed -n 's/.*(agora: \(.*\))\.$/\1/p')"
  [[ "$found" == "$datadir" ]] || fail "the installed game uses \"$found\", not $datadir"
  # The game's directory is empty: every data set comes from the installation.
  [[ -z "$(ls -A "$E2E_DIR")" ]] || fail "the game's directory is not empty"
  start_game
  to_nationality_list
  wait_for "Disponíveis:"
  for f in "${BOLANOVA_SOURCE_DIR:-$E2E_ROOT}"/data/equipas.*; do
    listing="$(iconv -f CP850 -t UTF-8 "$f" | sed -n '1{s/\r$//;h};2{s/\r$//;H;x;s/\n/ (/;s/$/)/;p}')"
    screen_text | grep -qxF -- "$listing" || fail "the list does not show \"$listing\""
  done
  type_text "$code"
  send_keys Enter
  wait_for "Modos de jogo"
  send_keys 1
  wait_for "Escreva o seu nome"
  type_text "Ana"
  send_keys Enter
  wait_for "Boa sorte!"
  send_keys Enter
  wait_for "MENU PRINCIPAL"
  quit_unsaved
  [[ -z "$(ls -A "$E2E_DIR")" ]] || fail "the game left files behind: $(ls -A "$E2E_DIR")"
}

# Line N of a file of the bundled data set, as UTF-8 without its CR.
data_line() {
  local file="$1" n="$2"
  sed -n "${n}p" "${BOLANOVA_SOURCE_DIR:-$E2E_ROOT}/data/$file" | tr -d '\r' | iconv -f IBM850 -t UTF-8
}

# The column (from 1) where a row's text starts, and the text itself.
row_start() {
  local row trimmed
  row="$(screen_row "$1")"
  trimmed="${row#"${row%%[! ]*}"}"
  echo $((${#row} - ${#trimmed} + 1))
}
row_trimmed() {
  local row
  row="$(screen_row "$1")"
  echo "${row#"${row%%[! ]*}"}"
}

# The lines of a watched match's commentary in the bundled comments.bnv, as
# extended regular expressions in UTF-8, one a line: a player or a club the
# commentary names may be any text.
commentary_patterns() {
  tr -d '\r' <"${BOLANOVA_SOURCE_DIR:-$E2E_ROOT}/data/comments.bnv" |
    LC_ALL=C awk 'started {
        if (n++ % 6 == 0) next  # a block'"'"'s title
        out = ""
        for (i = 1; i <= length($0); i++) {
          c = substr($0, i, 1)
          if (index("#$%&*+/()=\371", c)) out = out ".+"
          else if (index(".[]\\^?{}|", c)) out = out "\\" c
          else out = out c
        }
        print "^" out "$"
        next
      }
      /^[0-9]+$/ { started = 1 }' |
    iconv -f IBM850 -t UTF-8
}

# The --screen-reader stream so far, scrollback included, without blank
# lines or trailing blanks.
said_lines() { tm capture-pane -p -J -S - -t "$E2E_PANE" | sed 's/[[:space:]]*$//' | sed '/^$/d'; }

# Waits until the --screen-reader stream holds the line $1 more than $2
# times.
said_more() {
  local deadline=$((SECONDS + 20))
  until (($(said_lines | grep -cxF "$1") > $2)); do
    ((SECONDS < deadline)) || fail "\"$1\" was not said again"
    sleep 0.1
  done
}

# With --screen-reader, from the main menu: a round with formation 1, the
# user's fixture watched and every other one not, up to the menu again.
said_round() {
  press 6
  wait_for "Escolha a táctica da sua equipa!"
  press Enter
  wait_for "Tácticas de jogo"
  press 1
  wait_for "Jogos de hoje"
  local asked ends fixture
  asked=$(said_lines | grep -cxF "s ou n")
  press Enter
  for _ in 1 2 3 4 5 6 7; do
    said_more "s ou n" "$asked"
    asked=$((asked + 1))
    ends=$(said_lines | grep -cxF "ENTER para continuar")
    fixture="$(said_lines | grep -E "^(Jogo da sua equipa|Próximo jogo:)" | tail -1)"
    if [[ "$fixture" == "Jogo da sua equipa"* ]]; then press s; else press n; fi
    said_more "ENTER para continuar" "$ends"
    press Enter
  done
  wait_for "Resultados"
  press Enter
}
