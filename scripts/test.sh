#!/usr/bin/env bash
# Builds the program and runs every test on the two Debian releases it is
# made for, with every warning an error; then builds the Windows program with
# its packages and runs its tests under Wine, and the web page, whose tests
# run in Chromium, Firefox ESR and WebKitGTK. Exits non-zero on any failure.
#
#   Debian 12 (this machine)  GCC, Release, Ninja          build/         every test
#                             Clang with sanitizers, Ninja build-asan/    every test
#   Debian 13 (a root made    GCC, Release, CMake's        build-debian13/
#   by mmdebstrap, see        default generator (Make)                    every test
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
#
# It runs as a normal user, who needs sudo for apt-get only (scripts/setup.sh)
# and subordinate uid and gid ranges for the Debian 13 root (README), or as
# root; the build folders belong to the user who runs it. A SIGINT, SIGTERM
# or SIGHUP ends it with the commands it runs in the root.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/cache.sh"
. "$root/scripts/debian13/root.sh"

stage() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  echo "== $name: $((SECONDS - start)) s"
}

stage "set-up" bash "$root/scripts/setup.sh" --windows --debian13
use_ccache
stage "Debian 13, the root" debian13_root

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
