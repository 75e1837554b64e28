#!/usr/bin/env bash
# Started from the desktop's menu (--desktop), the game keeps its files in
# $XDG_DATA_HOME/bolanova (by default ~/.local/share/bolanova), made when
# missing, and finds its saves there again; started from a shell it keeps
# the current directory. A directory it cannot use ends it with a message.
source "$(dirname "$0")/lib.sh"

# From the menu, saves the game as NAME and quits.
save_and_quit() {
  save_as "$1"
  wait_for_row 20 "Jogo gravado -> $1.sav"
  send_keys Enter
  wait_for "MENU PRINCIPAL"
  quit_unsaved "after quitting"
}

# variables (besides the test's own), argument, where the save must land
cases=(
  "XDG_DATA_HOME=$E2E_DIR/xdg/data|--desktop|xdg/data/bolanova"
  "XDG_DATA_HOME=$E2E_DIR/xdg/data/|--desktop|xdg/data/bolanova"
  "HOME=$E2E_DIR/home XDG_DATA_HOME=|--desktop|home/.local/share/bolanova"
  "HOME=$E2E_DIR/home XDG_DATA_HOME=relative|--desktop|home/.local/share/bolanova"
  "XDG_DATA_HOME=$E2E_DIR/xdg/data||."
)
n=0
for c in "${cases[@]}"; do
  IFS='|' read -r vars argument where <<<"$c"
  n=$((n + 1))
  name="ana$n"
  read -ra GAME_ENV <<<"$vars"
  E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
  # shellcheck disable=SC2086 # no argument is no argument
  start_game $argument
  new_game 1 "Ana"
  ((n > 1)) || heading="$(screen_row 3)"
  save_and_quit "$name"
  [[ -f "$where/$name.sav" ]] || fail "$vars $argument: no $where/$name.sav: $(find . -name '*.sav')"
  if [[ "$where" != . ]]; then
    [[ ! -e "$name.sav" ]] || fail "$vars $argument: the save landed in the current directory too"
    [[ "$(stat -c %a "$where")" == 700 ]] || fail "$vars $argument: $where was made with mode $(stat -c %a "$where")"
  fi
  tm kill-server
done

# A second desktop launch lists and loads the saves of the first.
E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
GAME_ENV=("XDG_DATA_HOME=$E2E_DIR/xdg/data")
start_game --desktop
load_at_start ana1
wait_for "MENU PRINCIPAL"
assert_row 3 "$heading"
tm kill-server

# No usable directory: a file in the way, said on standard error, status 1,
# nothing made.
printf 'x' >afile
E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
GAME_ENV=("XDG_DATA_HOME=$E2E_DIR/afile")
start_game_in_shell --desktop
# The desktop's terminal window would close at once: the message stays
# until Enter.
wait_for "Prima Enter para fechar a janela."
screen_text | grep -q "exit status" && fail "the game ended before Enter"
tm send-keys -t "$E2E_PANE" Enter
wait_for "exit status"
screen_text | grep -qx "exit status 1" || fail "a file in the way did not end the game with status 1"
# Joined again where a long directory's name wrapped it.
tm capture-pane -p -J -t "$E2E_PANE" | grep -qxF "bolanova: $E2E_DIR/afile/bolanova: não é um directório" ||
  fail "the message does not say why"
screen_text | grep -qx "terminal modes restored" || fail "the terminal modes changed"
[[ "$(cat afile)" == x ]] || fail "the file in the way was changed"
echo "ok"
