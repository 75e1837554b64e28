#!/usr/bin/env bash
# cmake --install into a fresh prefix: the program, the data sets, the
# documents and the manual pages land where they belong, and the installed
# game, started from an empty directory, finds its data beside itself
# (<prefix>/share/bolanova), lists the bundled nationalities and
# starts a game with one of them.
source "$(dirname "$0")/lib.sh"


build="${BOLANOVA_BUILD_DIR:-$E2E_ROOT/build}"
source_dir="${BOLANOVA_SOURCE_DIR:-$E2E_ROOT}"
prefix="$(mktemp -d "${TMPDIR:-/tmp}/bolanova-prefix.XXXXXX")"
trap 'rm -rf "$prefix"; e2e_cleanup' EXIT

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log" >&2; rm -f "$prefix.log"; fail "cmake --install failed"; }
rm -f "$prefix.log"

[[ -x "$prefix/bin/bolanova" ]] || fail "no bin/bolanova"
# The Debian package's layout (games/, share/games/) is its own.
[[ ! -e "$prefix/games" && ! -e "$prefix/share/games" ]] || fail "a plain install put files in the package's layout"
for f in "$source_dir"/data/*; do
  cmp -s "$f" "$prefix/share/bolanova/$(basename "$f")" || fail "share/bolanova/$(basename "$f") is not the bundled $(basename "$f")"
done
for f in README.md LICENSE; do
  [[ -f "$prefix/share/doc/bolanova/$f" ]] || fail "no share/doc/bolanova/$f"
done
# The manual page in English, and in Portuguese for a Portuguese locale.
cmp -s "$prefix/share/man/man6/bolanova.6" "$build/man/en/bolanova.6" || fail "share/man/man6/bolanova.6 is not the English page"
cmp -s "$prefix/share/man/pt/man6/bolanova.6" "$build/man/bolanova.6" || fail "share/man/pt/man6/bolanova.6 is not the Portuguese page"
# The pages format without a warning and man finds them under the prefix.
for page in "$prefix/share/man/man6/bolanova.6" "$prefix/share/man/pt/man6/bolanova.6"; do
  warnings="$(groff -man -ww -z -Tutf8 "$page" 2>&1)"
  [[ -z "$warnings" ]] || fail "groff warns about $page: $warnings"
done
# Every option has an entry of its own in both pages, and the synopsis names
# each.
for page in "$prefix/share/man/man6/bolanova.6" "$prefix/share/man/pt/man6/bolanova.6"; do
  text="$(MANWIDTH=80 man -l "$page" 2>/dev/null)"
  for option in "-sound, --sound" "--screen-reader" "--screen-reader=completo" "--extras" "--relato" "--desktop" "-h, --help" "--version"; do
    grep -qxF -- "       $option" <<<"$text" || fail "$page has no entry for $option"
  done
  # The synopsis's first form, however man wraps and spaces it.
  synopsis="$(sed -n '/^\(SINOPSE\|SYNOPSIS\)$/,/^ *bolanova -h/p' <<<"$text" | sed '1d;$d' | tr -s ' \n' ' ')"
  [[ "$synopsis" == " bolanova [-sound|--sound] [--extras] [--screen-reader[=completo]] [--relato] [--desktop] " ]] ||
    fail "$page: the synopsis lacks an option: \"$synopsis\""
done
man -M "$prefix/share/man" 6 bolanova 2>/dev/null | grep -q "BOLANOVA_TONE_WAV" || fail "man -M <prefix>/share/man 6 bolanova does not show the page"

# The data directory the installed program settles on: its own, beside its
# bin/, even when the prefix compiled into it holds an installation too.
export BOLANOVA_BIN="$prefix/bin/bolanova"
play_installed_game "$prefix/share/bolanova" pt
echo "PASS"
