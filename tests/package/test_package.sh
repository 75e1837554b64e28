#!/usr/bin/env bash
# scripts/package makes the Debian package: twice, the second time under
# another umask and time zone, and the two are the same byte for byte, with
# every time stamp the last commit's and every file root's, in order;
# lintian -I -E --pedantic finds no error or warning (nor a hardening
# note); only the game was built for it, with Debian's flags; its files and
# control fields are those of a game in a system's games layout, with the
# manual page in English in man6 and in Portuguese in pt/man6; and the
# program unpacked from it (dpkg-deb -x into a temporary root), started
# from an empty directory, finds the data set beside itself
# (usr/share/games/bolanova), lists the bundled nationalities and plays to
# the main menu.
source "$(dirname "$0")/../e2e/lib.sh"

build="${BOLANOVA_BUILD_DIR:-$E2E_ROOT/build}"
source_dir="${BOLANOVA_SOURCE_DIR:-$E2E_ROOT}"
work="$(mktemp -d "${TMPDIR:-/tmp}/bolanova-package.XXXXXX")"
trap 'rm -rf "$work"; e2e_cleanup' EXIT

# The package's own build stays in this build's tree: the next run of the
# test only brings it up to date.
package_build="$build/package-build"
maintainer="Ana Lima <ana.lima@bolanova.example.com>"
package() {
  BOLANOVA_MAINTAINER="$maintainer" BOLANOVA_PACKAGE_BUILD="$package_build" BOLANOVA_PACKAGE_DIR="$work/$1" \
    "$source_dir/scripts/package" 2>"$work/$1.log" || { cat "$work/$1.log" >&2; fail "scripts/package failed"; }
}
deb="$(package out)"
again="$(umask 077 && TZ=Pacific/Kiritimati package again)"
arch="$(dpkg --print-architecture)"
[[ "$deb" == "$work/out/bolanova_1.1_${arch}.deb" && -f "$deb" ]] || fail "the package is \"$deb\""
cmp "$deb" "$again" || fail "two packagings of one tree differ"

grep -E "^[EW]: " "$work/out.log" && fail "lintian: $(grep -E "^[EW]: " "$work/out.log")"
grep -E "hardening-no-" "$work/out.log" && fail "lintian: $(grep -E "hardening-no-" "$work/out.log")"
# The game alone was built, and with Debian's flags.
built="$(find "$package_build" -type f -perm -u+x \( -name '*_tests' -o -name '*_bench' -o -name '*_replay' -o -name '*_fuzz' \))"
[[ -z "$built" ]] || fail "the package's build made more than the game: $built"
for flag in -fstack-protector-strong -D_FORTIFY_SOURCE=2 -O2; do
  grep -q -- "^CMAKE_CXX_FLAGS:STRING=.*$flag" "$package_build/CMakeCache.txt" || fail "the game was built without $flag"
done
grep -q -- "^CMAKE_EXE_LINKER_FLAGS:STRING=.*-z,now" "$package_build/CMakeCache.txt" || fail "the game was linked without -z now"

# Every time stamp is SOURCE_DATE_EPOCH: the last commit's time, or the
# changelog's outside a git checkout.
epoch="$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null)" ||
  epoch="$(dpkg-parsechangelog -l "$source_dir/packaging/changelog" -S Timestamp)"
python3 - "$deb" "$epoch" >"$work/stamps" 2>&1 <<'PY' || fail "the package's archives: $(cat "$work/stamps")"
import io, sys, tarfile
data = open(sys.argv[1], "rb").read()
epoch = int(sys.argv[2])
assert data.startswith(b"!<arch>\n"), "no ar archive"
at, members = 8, {}
while at < len(data):
    header = data[at:at + 60]
    name, mtime, size = header[:16].decode().strip(), int(header[16:28]), int(header[48:58])
    assert mtime == epoch, f"ar member {name}: time {mtime}, not {epoch}"
    members[name] = data[at + 60:at + 60 + size]
    at += 60 + size + size % 2
for name, body in members.items():
    if not name.startswith(("control.tar", "data.tar")):
        continue
    with tarfile.open(fileobj=io.BytesIO(body)) as tar:
        entries = tar.getmembers()
    for e in entries:
        assert e.mtime == epoch, f"{name}: {e.name} has time {e.mtime}, not {epoch}"
        assert (e.uid, e.gid, e.uname, e.gname) == (0, 0, "root", "root"), f"{name}: {e.name} is not root's"
    # The files in order of their names, whatever order the disk gave.
    names = [e.name for e in entries]
    assert not name.startswith("data.tar") or names == sorted(names), f"{name}: the entries are not in order"
PY

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == bolanova ]] || fail "Package: $(field Package)"
[[ "$(field Version)" == 1.1 ]] || fail "Version: $(field Version)"
[[ "$(field Architecture)" == "$arch" ]] || fail "Architecture: $(field Architecture)"
[[ "$(field Section)" == games ]] || fail "Section: $(field Section)"
[[ "$(field Priority)" == optional ]] || fail "Priority: $(field Priority)"
[[ "$(field Maintainer)" == "$maintainer" ]] || fail "Maintainer: $(field Maintainer)"
[[ -z "$(field Homepage)" ]] || fail "a Homepage the project does not have: $(field Homepage)"
dpkg-deb -f "$deb" | grep -qi "example\.org" && fail "a placeholder address in the control fields: $(dpkg-deb -f "$deb")"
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
  ./usr/share/lintian/ ./usr/share/lintian/overrides/ ./usr/share/lintian/overrides/bolanova
  ./usr/share/man/ ./usr/share/man/man6/ ./usr/share/man/man6/bolanova.6.gz
  ./usr/share/man/pt/ ./usr/share/man/pt/man6/ ./usr/share/man/pt/man6/bolanova.6.gz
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
cmp -s <(gzip -dc "$usr/share/man/man6/bolanova.6.gz") "$package_build/man/en/bolanova.6" ||
  fail "man6/bolanova.6.gz is not the English manual page"
cmp -s <(gzip -dc "$usr/share/man/pt/man6/bolanova.6.gz") "$package_build/man/bolanova.6" ||
  fail "pt/man6/bolanova.6.gz is not the Portuguese manual page"
gzip -dc "$usr/share/man/man6/bolanova.6.gz" | grep -qx '\.TH BOLANOVA 6 "2026" "Bolanova 1\.1" "Games"' ||
  fail "the English manual page's heading is not Bolanova 1.1"
gzip -dc "$usr/share/man/pt/man6/bolanova.6.gz" | grep -qx '\.TH BOLANOVA 6 "2026" "Bolanova 1\.1" "Jogos"' ||
  fail "the Portuguese manual page's heading is not Bolanova 1.1"
# man shows the English page by default and the Portuguese one for pt
# (MANPATH, unlike -M, gets the language's directories).
MANPATH="$usr/share/man" LANGUAGE='' LC_ALL=C.UTF-8 man 6 bolanova 2>/dev/null | grep -q "^SYNOPSIS" ||
  fail "man does not show the English page"
MANPATH="$usr/share/man" LANGUAGE='' LC_ALL=C.UTF-8 man -L pt 6 bolanova 2>/dev/null | grep -q "^SINOPSE" ||
  fail "man -L pt does not show the Portuguese page"
cmp -s "$usr/share/doc/bolanova/README.md" "$source_dir/README.md" || fail "the README differs"
gzip -dc "$usr/share/doc/bolanova/changelog.gz" >"$work/changelog"
[[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" == 1.1 ]] ||
  fail "the changelog's latest entry is not 1.1"
[[ "$(dpkg-parsechangelog -l "$work/changelog" -S Maintainer)" == "$maintainer" ]] ||
  fail "the changelog is signed by $(dpkg-parsechangelog -l "$work/changelog" -S Maintainer), not the package's maintainer"
copyright="$usr/share/doc/bolanova/copyright"
[[ "$(head -1 "$copyright")" == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
  fail "copyright is not in the machine-readable format"
grep -qx "License: Expat" "$copyright" || fail "copyright names no licence"
# The project has no website or address of its own: none is made up.
grep -qi "example\.org\|Upstream-Contact\|^Source:" "$copyright" && fail "copyright names an address: $(cat "$copyright")"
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
export BOLANOVA_BIN="$usr/games/bolanova"
play_installed_game "$usr/share/games/bolanova" br
echo "PASS"
