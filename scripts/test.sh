#!/usr/bin/env bash
# Builds the program and runs every test twice: in a plain build and in a
# build with AddressSanitizer and UndefinedBehaviorSanitizer; then builds the
# Windows program with its packages and runs its tests under Wine. Exits
# non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

bash "$root/scripts/setup.sh"

# Qt wants a private runtime folder; give the tests one of their own.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

run_suite() {
  local folder=$1
  shift
  echo "== $folder"
  cmake -S "$root" -B "$root/$folder" -G Ninja "$@" >/dev/null
  cmake --build "$root/$folder"
  ctest --test-dir "$root/$folder" --output-on-failure -j2
}

run_suite build
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$root/tests/support/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1 run_suite build-asan -DPN_SANITIZE=ON

echo "== build-windows"
bash "$root/scripts/build-windows.sh" "$root/build-windows"
ctest --test-dir "$root/build-windows" --output-on-failure -j2
