#!/usr/bin/env bash
# Builds the program and runs every test on the two Debian releases it is
# made for, with every warning an error; then builds the Windows program with
# its packages and runs its tests under Wine, and the web page, whose tests
# run in Chromium, Firefox ESR and WebKitGTK. Exits non-zero on any failure.
#
#   Debian 12 (this machine)  GCC, Release, Ninja          build/         every test
#                             Clang with sanitizers, Ninja build-asan/    every test
#   Debian 13 (a root made    GCC, Release, CMake's        build-debian13/
#   by debootstrap, see       default generator (Make)                    every test
#   scripts/debian13/)        Clang, Ninja                 build-debian13-clang/
#                                                                         built only
#   Windows (cross-built)     MinGW-w64, Ninja             build-windows/ its tests
#                                                                         under Wine
#   the web (emscripten in    emscripten, Ninja            build-web/     its tests in
#   the Debian 13 root)                                                   three browser
#                                                                         engines
#
# The Clang build of Debian 13 is built, not tested: each test already runs on
# Debian 13 in the GCC build and with Clang in the sanitizer build. Every
# build compiles through ccache with its objects in the cache, so that a run
# after the first compiles little.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/cache.sh"

stage() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  echo "== $name: $((SECONDS - start)) s"
}

stage "set-up" bash "$root/scripts/setup.sh" --windows --debian13
use_ccache
debian13=$(bash "$root/scripts/debian13/build-root.sh")
in_debian13() { bash "$root/scripts/debian13/in-root.sh" "$debian13" "$@"; }

stage "Debian 12, GCC" bash "$root/scripts/test-suite.sh" build \
  -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++
stage "Debian 12, Clang with sanitizers" bash "$root/scripts/test-suite.sh" build-asan \
  -G Ninja -DPN_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++
stage "Debian 13, GCC with Make" in_debian13 bash scripts/test-suite.sh build-debian13 \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++
stage "Debian 13, Clang with Ninja" in_debian13 bash scripts/test-suite.sh --build-only build-debian13-clang \
  -G Ninja -DCMAKE_CXX_COMPILER=clang++

stage "Windows, build" bash "$root/scripts/build-windows.sh" "$root/build-windows" -DPN_WARNINGS_AS_ERRORS=ON
stage "Windows, tests" bash "$root/scripts/test-suite.sh" --test-only build-windows

stage "Web, build" bash "$root/scripts/build-web.sh" "$root/build-web" -DPN_WARNINGS_AS_ERRORS=ON
stage "Web, tests" bash "$root/scripts/test-suite.sh" --test-only build-web
