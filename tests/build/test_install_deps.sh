#!/usr/bin/env bash
# scripts/install-deps, with the package tools faked on the PATH: what it
# says and what it runs when packages are missing. Without root or sudo it
# says so in one line, naming the packages and the command root would run,
# and runs nothing; as root, or with sudo, it says in one line what it
# installs and keeps the package manager's progress out of sight unless it
# fails; with nothing missing it says nothing.
set -euo pipefail
source_dir="${BOLANOVA_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}"
work="$(mktemp -d "${TMPDIR:-/tmp}/bolanova-install-deps-test.XXXXXX")"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A PATH of the few programs the script uses, and fakes: dpkg-query says
# FAKE_INSTALLED is all that is installed, id says FAKE_UID, apt-get notes
# its arguments in calls and prints progress (or fails when
# FAKE_APT_FAILS), sudo notes itself and runs the rest.
bin="$work/bin"
mkdir "$bin"
for tool in grep mktemp cat rm env; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
cat >"$bin/dpkg-query" <<'SH'
#!/bin/bash
package="${!#}"
for p in $FAKE_INSTALLED; do [[ "$p" == "$package" ]] && { printf 'install ok installed'; exit 0; }; done
exit 1
SH
cat >"$bin/id" <<'SH'
#!/bin/bash
echo "$FAKE_UID"
SH
cat >"$bin/apt-get" <<'SH'
#!/bin/bash
echo "apt-get DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-} $*" >>"$FAKE_CALLS"
for k in $(seq 1 300); do echo "Unpacking package $k ..."; done
if [[ -n "${FAKE_APT_FAILS:-}" && "$*" == *install* ]]; then
  echo "E: Unable to locate package $FAKE_APT_FAILS" >&2
  exit 100
fi
SH
cat >"$work/sudo" <<'SH'
#!/bin/bash
echo "sudo" >>"$FAKE_CALLS"
exec "$@"
SH
ln -s "$(command -v seq)" "$bin/seq"
chmod +x "$bin"/* "$work/sudo"
play="g++ cmake make pkg-config libncurses-dev portaudio19-dev"

# Runs install-deps --play; its status, stdout and stderr go to
# status, out and err, the fakes' calls to calls.
run() {
  rm -f "$work/calls" "$work/out" "$work/err"
  local status=0
  env -i PATH="$bin${EXTRA_PATH:-}" TMPDIR="$work" FAKE_CALLS="$work/calls" FAKE_UID="$1" FAKE_INSTALLED="$2" \
    FAKE_APT_FAILS="${3:-}" "$BASH" "$source_dir/scripts/install-deps" --play >"$work/out" 2>"$work/err" </dev/null ||
    status=$?
  echo "$status" >"$work/status"
}
expect() {
  local what="$1" status="$2" err="$3"
  [[ "$(cat "$work/status")" == "$status" ]] || fail "$what: status $(cat "$work/status"), not $status; it said: $(cat "$work/err")"
  [[ ! -s "$work/out" ]] || fail "$what: it wrote to stdout: $(cat "$work/out")"
  [[ "$(cat "$work/err")" == "$err" ]] || fail "$what: it said \"$(cat "$work/err")\", not \"$err\""
}
# The logs in the work directory.
logs() {
  local f
  for f in "$work"/bolanova-install-deps.*; do [[ -e "$f" ]] && echo "$f"; done
  return 0
}
no_logs_left() {
  [[ -z "$(logs)" ]] || fail "$1: a log was left behind"
}

# A user without sudo: one line, nothing run.
run 1000 "cmake make pkg-config libncurses-dev"
expect "no sudo" 1 "bolanova: missing g++ portaudio19-dev; installing them needs root (or sudo): su -c 'apt-get install g++ portaudio19-dev'"
[[ ! -e "$work/calls" ]] || fail "no sudo: it ran $(cat "$work/calls")"
no_logs_left "no sudo"

# Root: one line, the progress kept out of sight, quiet and unasked.
run 0 ""
expect "root" 0 "bolanova: installing $play"
[[ "$(cat "$work/calls")" == "apt-get DEBIAN_FRONTEND=noninteractive -qq -o Dpkg::Use-Pty=0 update
apt-get DEBIAN_FRONTEND=noninteractive -qq -o Dpkg::Use-Pty=0 install -y --no-install-recommends $play" ]] ||
  fail "root: it ran $(cat "$work/calls")"
no_logs_left "root"

# A user with sudo: the same, through sudo.
cp "$work/sudo" "$bin/sudo"
run 1000 "g++ cmake make pkg-config libncurses-dev"
expect "sudo" 0 "bolanova: installing portaudio19-dev"
[[ "$(cat "$work/calls")" == "sudo
apt-get DEBIAN_FRONTEND=noninteractive -qq -o Dpkg::Use-Pty=0 update
sudo
apt-get DEBIAN_FRONTEND=noninteractive -qq -o Dpkg::Use-Pty=0 install -y --no-install-recommends portaudio19-dev" ]] ||
  fail "sudo: it ran $(cat "$work/calls")"
rm "$bin/sudo"

# The package manager fails: its words are shown, and where they are kept.
run 0 "g++ cmake make pkg-config libncurses-dev" portaudio19-dev
[[ "$(cat "$work/status")" == 1 ]] || fail "apt-get failing: status $(cat "$work/status"), not 1"
[[ "$(head -1 "$work/err")" == "bolanova: installing portaudio19-dev" ]] || fail "apt-get failing: it began \"$(head -1 "$work/err")\""
grep -qx "E: Unable to locate package portaudio19-dev" "$work/err" || fail "apt-get failing: its error is not shown"
log="$(logs)"
[[ -n "$log" ]] || fail "apt-get failing: no log kept"
[[ "$(tail -1 "$work/err")" == "bolanova: installing portaudio19-dev failed (the package manager's words above, also in $log)" ]] ||
  fail "apt-get failing: it ended \"$(tail -1 "$work/err")\""
grep -q "Unpacking package 300" "$log" || fail "apt-get failing: the log lacks the progress"
rm -f "$log"

# Nothing missing: nothing said, nothing run.
run 1000 "$play"
expect "nothing missing" 0 ""
[[ ! -e "$work/calls" ]] || fail "nothing missing: it ran $(cat "$work/calls")"
echo "ok"
