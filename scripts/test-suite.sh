#!/usr/bin/env bash
# Builds the program with its tests in one build folder of the repository,
# every warning an error, and runs the tests there; exits non-zero on any
# failure. scripts/test.sh runs it for each build, on this machine and in the
# Debian 13 root.
#
#   bash scripts/test-suite.sh [--build-only | --test-only] FOLDER [CMAKE_OPTION ...]
#
# The options go to CMake's configure step: CMake's default generator (Make)
# unless they name another (-G Ninja), the compiler, the build type. The
# build and the tests run two at a time (PN_JOBS), the compiler through
# ccache where it is installed. The tests run with a temporary folder and a
# runtime folder and a home of their own (mode 0700, as a desktop gives one),
# which nothing an earlier run left can reach. --test-only runs the tests of a
# folder built before (the Windows build, by scripts/build-windows.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/cache.sh"

build=yes tests=yes
case "${1:-}" in
  --build-only) tests=""; shift ;;
  --test-only) build=""; shift ;;
esac
folder=$root/$1
shift
jobs=${PN_JOBS:-2}

timed() {
  local what=$1 start=$SECONDS
  shift
  "$@"
  echo "-- $(basename "$folder"): $what $((SECONDS - start)) s"
}

if [ -n "$build" ]; then
  use_ccache
  cmake -S "$root" -B "$folder" -DBUILD_TESTING=ON -DPN_WARNINGS_AS_ERRORS=ON "$@" >/dev/null
  timed build cmake --build "$folder" -j"$jobs"
fi

if [ -n "$tests" ]; then
  fresh=$(mktemp -d)
  trap 'rm -rf "$fresh"' EXIT
  mkdir -m 0700 "$fresh/tmp" "$fresh/runtime" "$fresh/home"
  # A home of their own too, so that nothing a test runs writes into the
  # user's (the toolchain cache stays where it is). What the sanitizer build
  # reports, and the leaks it knows to be Qt's.
  HOME=$fresh/home PN_CACHE_DIR=$cache_root TMPDIR=$fresh/tmp XDG_RUNTIME_DIR=$fresh/runtime \
    XDG_CONFIG_HOME="" XDG_DATA_HOME="" XDG_CACHE_HOME="" \
    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$root/tests/support/lsan.supp" \
    UBSAN_OPTIONS=print_stacktrace=1 \
    timed tests ctest --test-dir "$folder" --output-on-failure -j"$jobs"
fi
