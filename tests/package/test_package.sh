#!/usr/bin/env bash
# scripts/package makes the Debian package from this build: lintian finds
# no error in it; its files and control fields are those of a game in a
# system's games layout; and the program unpacked from it (dpkg-deb -x into
# a temporary root), started from an empty directory, finds the data set
# beside itself (usr/share/games/bolanova), lists the bundled nationalities
# and plays to the main menu.
source "$(dirname "$0")/../e2e/lib.sh"

build="${BOLANOVA_BUILD_DIR:-$E2E_ROOT/build}"
source_dir="${BOLANOVA_SOURCE_DIR:-$E2E_ROOT}"
work="$(mktemp -d "${TMPDIR:-/tmp}/bolanova-package.XXXXXX")"
trap 'rm -rf "$work"; e2e_cleanup' EXIT

deb="$(BOLANOVA_PACKAGE_FROM="$build" BOLANOVA_PACKAGE_DIR="$work/out" "$source_dir/scripts/package" 2>"$work/package.log")" ||
  { cat "$work/package.log" >&2; fail "scripts/package failed"; }
arch="$(dpkg --print-architecture)"
[[ "$deb" == "$work/out/bolanova_1.1_${arch}.deb" && -f "$deb" ]] || fail "the package is \"$deb\""
grep -q "^E: " "$work/package.log" && fail "lintian: $(grep "^E: " "$work/package.log")"

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == bolanova ]] || fail "Package: $(field Package)"
[[ "$(field Version)" == 1.1 ]] || fail "Version: $(field Version)"
[[ "$(field Architecture)" == "$arch" ]] || fail "Architecture: $(field Architecture)"
[[ "$(field Section)" == games ]] || fail "Section: $(field Section)"
[[ "$(field Priority)" == optional ]] || fail "Priority: $(field Priority)"
[[ "$(field Maintainer)" == *"<"*"@"*">" ]] || fail "Maintainer: $(field Maintainer)"
[[ "$(field Description | head -1)" == "football manager of a club's youth side, for the text console" ]] ||
  fail "Description: $(field Description | head -1)"
[[ "$(field Description | wc -l)" -gt 3 ]] || fail "no long description"
# The dependencies come from the libraries the program links.
depends="$(field Depends)"
libraries=(libc6 libstdc++6 libncursesw6)
grep -q '^PORTAUDIO_FOUND:INTERNAL=1$' "$build/CMakeCache.txt" && libraries+=(libportaudio2)
for p in "${libraries[@]}"; do
  [[ ", $depends," == *", $p ("* ]] || fail "Depends lacks $p: $depends"
done

# The files, all owned by root, nothing more and nothing less.
expected=(
  ./usr/ ./usr/games/ ./usr/games/bolanova
  ./usr/share/ ./usr/share/applications/ ./usr/share/applications/bolanova.desktop
  ./usr/share/doc/ ./usr/share/doc/bolanova/ ./usr/share/doc/bolanova/README.md
  ./usr/share/doc/bolanova/changelog.gz ./usr/share/doc/bolanova/copyright
  ./usr/share/games/ ./usr/share/games/bolanova/
  ./usr/share/icons/ ./usr/share/icons/hicolor/ ./usr/share/icons/hicolor/scalable/
  ./usr/share/icons/hicolor/scalable/apps/ ./usr/share/icons/hicolor/scalable/apps/bolanova.svg
  ./usr/share/man/ ./usr/share/man/man6/ ./usr/share/man/man6/bolanova.6.gz
)
for f in "$source_dir"/data/*; do expected+=("./usr/share/games/bolanova/$(basename "$f")"); done
diff <(printf '%s\n' "${expected[@]}" | sort) <(dpkg-deb -c "$deb" | awk '{print $6}' | sort) >"$work/files.diff" ||
  fail "the package's files differ from the expected ones: $(cat "$work/files.diff")"
dpkg-deb -c "$deb" | awk '$2 != "root/root" {print $6}' | grep . && fail "files not owned by root"
dpkg-deb -c "$deb" | awk '$6 == "./usr/games/bolanova" {print $1}' | grep -qx -- -rwxr-xr-x || fail "the program is not 0755"

root="$work/root"
dpkg-deb -x "$deb" "$root"
usr="$root/usr"
file "$usr/games/bolanova" | grep -q ", stripped" || fail "the program is not stripped: $(file "$usr/games/bolanova")"
for f in "$source_dir"/data/*; do
  cmp -s "$f" "$usr/share/games/bolanova/$(basename "$f")" || fail "share/games/bolanova/$(basename "$f") is not the bundled one"
done
cmp -s <(gzip -dc "$usr/share/man/man6/bolanova.6.gz") "$build/man/bolanova.6" || fail "the manual page differs"
gzip -dc "$usr/share/man/man6/bolanova.6.gz" | grep -qx '\.TH BOLANOVA 6 "2026" "Bolanova 1\.1" "Jogos"' || fail "the manual page's heading is not Bolanova 1.1"
cmp -s "$usr/share/doc/bolanova/README.md" "$source_dir/README.md" || fail "the README differs"
gzip -dc "$usr/share/doc/bolanova/changelog.gz" >"$work/changelog"
[[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" == 1.1 ]] ||
  fail "the changelog's latest entry is not 1.1"
copyright="$usr/share/doc/bolanova/copyright"
[[ "$(head -1 "$copyright")" == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
  fail "copyright is not in the machine-readable format"
grep -qx "License: Expat" "$copyright" || fail "copyright names no licence"
grep -qF " Permission is hereby granted, free of charge" "$copyright" || fail "copyright lacks the licence's text"
desktop="$usr/share/applications/bolanova.desktop"
for line in "[Desktop Entry]" "Type=Application" "Name=Bolanova" "Exec=bolanova --desktop" "Icon=bolanova" "Terminal=true" \
  "Categories=Game;SportsGame;"; do
  grep -qxF -- "$line" "$desktop" || fail "the desktop entry lacks $line"
done
python3 -c 'import sys, xml.etree.ElementTree as t; r = t.parse(sys.argv[1]).getroot(); sys.exit(r.tag != "{http://www.w3.org/2000/svg}svg")' \
  "$usr/share/icons/hicolor/scalable/apps/bolanova.svg" || fail "the icon is no SVG"

# The unpacked program, from an empty directory: its data are those beside
# it, whatever prefix this build was configured for.
BOLANOVA_BIN="$usr/games/bolanova"
play_installed_game "$usr/share/games/bolanova" br
echo "PASS"
