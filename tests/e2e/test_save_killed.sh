#!/usr/bin/env bash
# A save killed between writing its temporary file and renaming it over the
# old one (strace makes the rename deliver SIGKILL) leaves that temporary
# file; a later save of the same name removes it. A save renames its file
# into place and then syncs the directory, so that the new name survives a
# power cut; the file gets 0666 less the umask.
source "$(dirname "$0")/lib.sh"

command -v strace >/dev/null || fail "strace is not installed (scripts/install-deps --tests installs it)"
# Where tracing is not allowed (a container without ptrace) there is
# nothing to check here.
if ! strace -qq -o /dev/null true 2>/dev/null; then
  echo "SKIP: strace cannot trace here"
  exit 77
fi

real_bin="$BOLANOVA_BIN"
traced() {
  cat > "$E2E_DIR/traced" <<EOT
#!/bin/sh
umask 027
# LeakSanitizer cannot work under ptrace: in the sanitizer build it would
# only report that.
ASAN_OPTIONS="\${ASAN_OPTIONS:+\$ASAN_OPTIONS:}detect_leaks=0"
export ASAN_OPTIONS
exec strace -qq -f $1 "$real_bin" "\$@"
EOT
  chmod +x "$E2E_DIR/traced"
  BOLANOVA_BIN="$E2E_DIR/traced"
}

stop_server() {
  tm kill-server
  while tm has-session 2>/dev/null; do sleep 0.05; done
}

echo "velho" > liga.sav
traced "-o /dev/null -e trace=rename -e inject=rename:signal=SIGKILL"
start_game
new_game 2 "Ana" 3
save_as liga
status="$(wait_exit)"
[[ "$status" == 137 ]] || fail "the save was not killed at its rename (status $status)"
stop_server
mapfile -t temps < <(compgen -G 'liga.sav.tmp-*' || true)
((${#temps[@]} == 1)) || fail "the killed save did not leave one temporary file: $(ls -A)"
[[ "$(cat liga.sav)" == velho ]] || fail "the old save was touched"
(($(wc -l < "${temps[0]}") == 1960)) || fail "the temporary file is not a whole save"
# Found by a save some time later: a temporary only seconds old may be a
# live save's, between its create and its lock, and is left to it.
touch -d '1 hour ago' "${temps[0]}"

traced "-o $E2E_DIR/trace.txt -e trace=openat,unlink,unlinkat,rename,renameat,renameat2,fsync,flock"
start_game
new_game 2 "Ana" 3
save_as liga
wait_for "Jogo gravado -> liga.sav"
compgen -G 'liga.sav.tmp-*' >/dev/null && fail "the stale temporary file is still there: $(ls -A)"
(($(wc -l < liga.sav) == 1960)) || fail "liga.sav is not the new save"
[[ "$(stat -c %a liga.sav)" == 640 ]] || fail "liga.sav has mode $(stat -c %a liga.sav) under umask 027"
send_keys Enter
wait_for "MENU PRINCIPAL"
stop_server

# The system calls of the save, in order: the stale file removed, the new
# one created, locked, synced and renamed over liga.sav, then the directory
# opened and synced.
python3 - trace.txt "${temps[0]}" <<'PY' || fail "the save's calls are not as they should be: $(grep -v ENOENT trace.txt | tail -20)"
import re, sys
stale = sys.argv[2]
calls = []  # (call, names, fd argument, result)
for line in open(sys.argv[1]):
    m = re.match(r"(?:\d+ +)?(\w+)\((.*)\)\s+= (-?\d+)", line)
    if not m or int(m.group(3)) < 0: continue
    call, args, result = m.group(1), m.group(2), int(m.group(3))
    names = [n.rsplit("/", 1)[-1] for n in re.findall(r'"([^"]*)"', args)]
    fd = re.match(r"(\d+)", args)
    calls.append((call, names, int(fd.group(1)) if fd else None, result, args))
def find(pred, start=0):
    for i in range(start, len(calls)):
        if pred(*calls[i]): return i
    raise SystemExit("missing after call %d" % start)
removed = find(lambda c, n, fd, r, a: c.startswith("unlink") and stale in n)
created = find(lambda c, n, fd, r, a: c == "openat" and "O_CREAT" in a and n and n[0].startswith("liga.sav.tmp-"), removed)
temp, tempfd = calls[created][1][0], calls[created][3]
assert "0666" in calls[created][4], calls[created][4]
locked = find(lambda c, n, fd, r, a: c == "flock" and fd == tempfd and "LOCK_EX" in a, created)
synced = find(lambda c, n, fd, r, a: c == "fsync" and fd == tempfd, locked)
renamed = find(lambda c, n, fd, r, a: c.startswith("rename") and n == [temp, "liga.sav"], synced)
opened = find(lambda c, n, fd, r, a: c == "openat" and "O_DIRECTORY" in a and n == ["."], renamed)
dirsync = find(lambda c, n, fd, r, a: c == "fsync" and fd == calls[opened][3], opened)
print("stale removed %d, created %d (0666), locked %d, synced %d, renamed %d, directory opened %d and synced %d"
      % (removed, created, locked, synced, renamed, opened, dirsync))
PY
echo "test_save_killed: ok"
