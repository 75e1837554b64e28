#!/usr/bin/env bash
# The game builds with only a compiler, CMake, ncursesw and PortAudio: with
# GoogleTest and Google Benchmark out of sight (CMake told not to find
# them), a configuration leaves the tests and the benchmarks out and says
# so in one line each, and makes no target that needs them; asked for
# explicitly (-DBOLANOVA_TESTS=ON, -DBOLANOVA_BENCH=ON), it refuses. With
# the tests off, neither the test doubles nor the fuzz targets' replays are
# built either.
set -euo pipefail
source_dir="${BOLANOVA_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}"
work="$(mktemp -d "${TMPDIR:-/tmp}/bolanova-optional.XXXXXX")"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
hidden=(-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)

cmake -S "$source_dir" -B "$work/auto" "${hidden[@]}" >"$work/auto.log" 2>&1 || { cat "$work/auto.log"; fail "the configuration failed"; }
[[ "$(grep -c "GoogleTest was not found.*: the tests are left out" "$work/auto.log")" == 1 ]] ||
  fail "no single line on the tests: $(cat "$work/auto.log")"
[[ "$(grep -c "Google Benchmark was not found.*: the benchmarks are left out" "$work/auto.log")" == 1 ]] ||
  fail "no single line on the benchmarks: $(cat "$work/auto.log")"
! grep -qi "warning" "$work/auto.log" || fail "the configuration warns: $(cat "$work/auto.log")"
targets="$(cmake --build "$work/auto" --target help)"
grep -qx '\.\.\. bolanova' <<<"$targets" || fail "no target bolanova: $targets"
! grep -E '_tests$|_bench$|test_support' <<<"$targets" || fail "targets that need the test libraries are left in"
[[ ! -f "$work/auto/CTestTestfile.cmake" ]] || fail "tests were registered"
# The tests' programs: the doubles and the fuzz targets' replays.
test_programs='_replay$|replay_main|bolanova_doubles|fuzz_support'
! grep -E "$test_programs" <<<"$targets" || fail "test programs are left in: $targets"

# The tests turned off with their libraries there: no test program either.
cmake -S "$source_dir" -B "$work/off" -DBOLANOVA_TESTS=OFF -DBOLANOVA_BENCH=OFF >"$work/off.log" 2>&1 ||
  { cat "$work/off.log"; fail "the configuration with the tests off failed"; }
targets="$(cmake --build "$work/off" --target help)"
grep -qx '\.\.\. bolanova' <<<"$targets" || fail "tests off: no target bolanova: $targets"
! grep -E "_tests\$|_bench\$|test_support|$test_programs" <<<"$targets" || fail "tests off: test programs are left in: $targets"

# The benchmarks alone are there, the tests not: the benchmarks, built on
# the tests' fixtures, are left out too, in one line.
cmake -S "$source_dir" -B "$work/nogtest" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$work/nogtest.log" 2>&1 ||
  { cat "$work/nogtest.log"; fail "the configuration without GoogleTest failed"; }
grep -q "the benchmarks are left out" "$work/nogtest.log" || fail "no line on the benchmarks: $(cat "$work/nogtest.log")"

for option in BOLANOVA_TESTS BOLANOVA_BENCH; do
  status=0
  cmake -S "$source_dir" -B "$work/$option" "${hidden[@]}" "-D$option=ON" >"$work/$option.log" 2>&1 || status=$?
  [[ "$status" != 0 ]] || fail "-D$option=ON configured without its library"
  grep -q "$option is ON, but" "$work/$option.log" || fail "-D$option=ON: $(cat "$work/$option.log")"
done
echo "ok"
