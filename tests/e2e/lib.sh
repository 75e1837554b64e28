# Helpers for the end-to-end tests: the real game in tmux at 80 x 25.
# Source it from a test script; each test runs in a fresh temporary
# directory, which is also the game's current directory.
#
#   start_game [ARG...]      starts the game (env: GAME_ENV array of VAR=value)
#   send_keys KEY...         tmux key names: Enter, Escape, C-r, a, ...
#   type_text TEXT           the characters of TEXT, literally
#   wait_for TEXT [SECONDS]  polls the screen until TEXT is on it
#   wait_for_row N TEXT [SECONDS]  polls until row N holds TEXT
#   screen_row N             row N (1-based) as text, trailing blanks removed
#   screen_text              the whole screen as text
#   screen_colours           the whole screen with colour escapes (-e)
#   wait_exit [SECONDS]      waits for the game to end; prints its status
#   fail MESSAGE             reports, shows the screen, exits 1

set -euo pipefail

E2E_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BOLANOVA_BIN="${BOLANOVA_BIN:-$E2E_ROOT/build/bolanova}"
[[ -x "$BOLANOVA_BIN" ]] || { echo "e2e: no game binary at $BOLANOVA_BIN" >&2; exit 1; }
command -v tmux >/dev/null || { echo "e2e: tmux is not installed" >&2; exit 1; }

E2E_TIMEOUT="${E2E_TIMEOUT:-10}"
E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
E2E_DIR="$(mktemp -d "${TMPDIR:-/tmp}/bolanova-e2e.XXXXXX")"
E2E_PANE="game:0.0"
# The terminal type inside tmux; tmux-256color has 16 colours and more.
E2E_TERM="${E2E_TERM:-tmux-256color}"
GAME_ENV=()
# tmux must treat the pane as UTF-8 whatever the caller's locale is.
export LC_ALL=C.UTF-8
cd "$E2E_DIR"

e2e_cleanup() {
  tmux -L "$E2E_SOCKET" kill-server >/dev/null 2>&1 || true
  cd /
  rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

tm() { tmux -L "$E2E_SOCKET" "$@"; }

# The game's command line: exec, so the pane's exit status is the game's.
e2e_command() {
  local env=(LANG=C.UTF-8 LC_ALL=C.UTF-8 BOLANOVA_NO_WAIT=1 BOLANOVA_SEED=1 "${GAME_ENV[@]}")
  printf 'exec env'
  printf ' %q' "${env[@]}" "$BOLANOVA_BIN" "$@"
}

start_game() {
  # The options must be in place before the game starts: a game that ends
  # at once must still leave its pane and exit status behind.
  tm -f /dev/null start-server \; \
    set-option -g exit-empty off \; \
    set-option -g remain-on-exit on \; \
    set-option -g escape-time 0 \; \
    set-option -g default-terminal "$E2E_TERM" \; \
    set-option -g status off \; \
    new-session -d -s game -x 80 -y 25 -c "$E2E_DIR" "$(e2e_command "$@")"
}

send_keys() { tm send-keys -t "$E2E_PANE" "$@"; }
type_text() { tm send-keys -t "$E2E_PANE" -l "$1"; }

screen_text() { tm capture-pane -p -t "$E2E_PANE"; }
screen_colours() { tm capture-pane -p -e -t "$E2E_PANE"; }
screen_row() { screen_text | sed -n "${1}p" | sed 's/[[:space:]]*$//'; }

fail() {
  echo "FAIL: $*" >&2
  echo "---- screen ----" >&2
  screen_text >&2 || true
  echo "----------------" >&2
  exit 1
}

wait_for() {
  local text="$1" timeout="${2:-$E2E_TIMEOUT}"
  local deadline=$((SECONDS + timeout))
  until screen_text 2>/dev/null | grep -qF -- "$text"; do
    ((SECONDS < deadline)) || fail "\"$text\" did not appear within ${timeout}s"
    sleep 0.05
  done
}

wait_for_row() {
  local row="$1" text="$2" timeout="${3:-$E2E_TIMEOUT}"
  local deadline=$((SECONDS + timeout))
  until [[ "$(screen_row "$row" 2>/dev/null)" == *"$text"* ]]; do
    ((SECONDS < deadline)) || fail "row $row did not show \"$text\" within ${timeout}s (it shows \"$(screen_row "$row")\")"
    sleep 0.05
  done
}

assert_row() {
  local row="$1" expected="$2" actual
  actual="$(screen_row "$row")"
  [[ "$actual" == "$expected" ]] || fail "row $row is \"$actual\", expected \"$expected\""
}

# The exit status of the game once it has ended (128 + n when a signal n
# killed it). The pane can be marked dead a moment before its status is
# readable, so poll for both.
wait_exit() {
  local timeout="${1:-$E2E_TIMEOUT}" deadline state
  deadline=$((SECONDS + timeout))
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
    ((SECONDS < deadline)) || fail "the game did not end within ${timeout}s"
    sleep 0.05
  done
}

# The game's process id (for signals).
game_pid() { tm display-message -p -t "$E2E_PANE" '#{pane_pid}'; }

# Plays through the start: title, no saved game, the nationality, the game
# mode (1 career, 2 choice of club; for 2 the club key follows), the
# manager's name and the welcome screen, up to the main menu.
new_game() {
  local mode="$1" name="$2" club="${3:-}"
  wait_for "Bolanova"
  send_keys Enter
  wait_for "Quer carregar um jogo gravado"
  send_keys n
  wait_for "Nacionalidade das equipas"
  type_text "pt"
  send_keys Enter
  wait_for "Modos de jogo"
  send_keys "$mode"
  wait_for "Escreva o seu nome"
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
