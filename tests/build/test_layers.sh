#!/usr/bin/env bash
# The layers hold: in the sources (src/, and the tests, benchmarks and fuzz
# targets beside them), only the terminal edition (src/terminal/, and its
# tests in tests/terminal/) includes curses or the system's terminal
# headers, and only the sound code (src/audio/, and its tests in
# tests/audio/) includes the sound library. The check is first shown to
# find each kind of stray include in a small tree of its own.
set -euo pipefail
source_dir="${BOLANOVA_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}"
work="$(mktemp -d "${TMPDIR:-/tmp}/bolanova-layers.XXXXXX")"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

terminal_headers='curses\.h|ncurses\.h|ncursesw/[^>"]*|term\.h|termcap\.h|termios\.h'
sound_headers='portaudio\.h'

# stray <root>: "file:line: header" for every include of a terminal header
# outside the terminal's folders and of the sound library outside the
# sound's, sorted.
stray() {
  local root="$1"
  (
    cd "$root"
    local dirs=() dir
    for dir in src tests bench fuzz; do [[ -d "$dir" ]] && dirs+=("$dir"); done
    find "${dirs[@]}" -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' -o -name '*.cc' \) |
      sort | while read -r file; do
      case "$file" in
        src/terminal/* | tests/terminal/*) ;;
        *) grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($terminal_headers)[>\"]" "$file" |
          sed "s|^\([0-9]*\):.*[<\"]\(.*\)[>\"].*|$file:\1: \2|" || true ;;
      esac
      case "$file" in
        src/audio/* | tests/audio/*) ;;
        *) grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($sound_headers)[>\"]" "$file" |
          sed "s|^\([0-9]*\):.*[<\"]\(.*\)[>\"].*|$file:\1: \2|" || true ;;
      esac
    done
  )
}

# A tree with one stray include of each kind, and the allowed ones.
fixture="$work/tree"
mkdir -p "$fixture/src/core" "$fixture/src/terminal" "$fixture/src/audio/portaudio" "$fixture/src/platform" \
  "$fixture/tests/core" "$fixture/fuzz"
printf '#include "core/game.hpp"\n#include <curses.h>\n' >"$fixture/src/core/console.cpp"
printf '#pragma once\n  #  include <termios.h>\n' >"$fixture/src/platform/screen.hpp"
printf '#include <ncursesw/ncurses.h>\n#include "portaudio.h"\n' >"$fixture/tests/core/menu_test.cpp"
printf '#include <term.h>\n' >"$fixture/fuzz/keys_fuzz.cpp"
printf '#include <curses.h>\n#include <term.h>\n#include <termios.h>\n' >"$fixture/src/terminal/curses_terminal.cpp"
printf '#include <portaudio.h>\n' >"$fixture/src/audio/portaudio/portaudio_stream.cpp"
printf '#include <portaudio.h>\n' >"$fixture/src/terminal/sound.cpp"
printf '// #include <curses.h> would not do here\n#include "terminal/curses_terminal.hpp"\n' >"$fixture/src/core/title.cpp"
expected="fuzz/keys_fuzz.cpp:1: term.h
src/core/console.cpp:2: curses.h
src/platform/screen.hpp:2: termios.h
src/terminal/sound.cpp:1: portaudio.h
tests/core/menu_test.cpp:1: ncursesw/ncurses.h
tests/core/menu_test.cpp:2: portaudio.h"
found="$(stray "$fixture")"
[[ "$found" == "$expected" ]] || fail "on the small tree the check found
$found
and not
$expected"

# The game's own tree.
found="$(stray "$source_dir")"
[[ -z "$found" ]] || fail "curses, the terminal's headers or the sound library included outside their folders:
$found"
# ... which does include them where they belong.
grep -rqE "#include <curses\.h>" "$source_dir/src/terminal" || fail "src/terminal/ includes no curses: is the check looking at the tree?"
echo "ok"
