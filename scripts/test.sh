#!/usr/bin/env bash
# Builds the program and runs every test twice: in a plain Release build with
# GCC and in a build with AddressSanitizer and UndefinedBehaviorSanitizer with
# Clang; then builds the Windows program with its packages and runs its tests
# under Wine. All stop at any compiler warning. Exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

bash "$root/scripts/setup.sh" --windows

# A temporary folder and a runtime folder of their own (mode 0700, as the
# desktop gives one) for the tests, so that nothing an earlier run left in
# the machine's temporary folder can make a test pass or fail.
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
mkdir -m 0700 "$fresh/tmp" "$fresh/runtime"
export TMPDIR=$fresh/tmp XDG_RUNTIME_DIR=$fresh/runtime

run_suite() {
  local folder=$1
  shift
  echo "== $folder"
  cmake -S "$root" -B "$root/$folder" -G Ninja -DBUILD_TESTING=ON -DPN_WARNINGS_AS_ERRORS=ON "$@" >/dev/null
  cmake --build "$root/$folder"
  ctest --test-dir "$root/$folder" --output-on-failure -j2
}

run_suite build -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$root/tests/support/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1 run_suite build-asan -DPN_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++

echo "== build-windows"
bash "$root/scripts/build-windows.sh" "$root/build-windows" -DPN_WARNINGS_AS_ERRORS=ON
ctest --test-dir "$root/build-windows" --output-on-failure -j2
