#!/usr/bin/env bash
# Builds the program for web browsers, on Debian 12 or 13:
#
#   bash scripts/build-web.sh [BUILD_FOLDER [CMAKE_OPTION ...]]
#
# makes, in BUILD_FOLDER/dist/ (BUILD_FOLDER is build-web unless named; it
# lies inside the repository):
#   pn-prechod-web/              the page (index.html), the program
#                                (pn-prechod.js, pn-prechod.wasm), Qt's loader,
#                                the manifests, icons and service worker that
#                                install the page and keep it offline, the
#                                licences: the folder a web server serves
#   pn-prechod-<version>-web.zip that folder, zipped
#   pn-prechod.html              the page with everything inside it, which a
#                                browser opens from a file
# The CMake options go to the program's build (CI adds
# -DPN_WARNINGS_AS_ERRORS=ON). The tests in Chromium, Firefox and WebKitGTK run
# after it, on this machine, with: ctest --test-dir BUILD_FOLDER
#
# The build runs in the Debian 13 root (scripts/debian13/), whose emscripten
# and Qt 6.8 tools it needs, as the user who runs this script, who owns the build
# folder; a SIGINT, SIGTERM or SIGHUP ends it with the build in the root.
# The first run makes that root and builds a static Qt for WebAssembly into
# ~/.cache/pn-prechod (PN_CACHE_DIR), which takes from a quarter of an hour
# to an hour; later runs reuse both.
set -euo pipefail
repository=$(cd "$(dirname "$0")/.." && pwd)
. "$repository/scripts/cache.sh"
. "$repository/scripts/debian13/root.sh"
build=$(realpath -m "${1:-$repository/build-web}")
shift || true
case "$build/" in
  "$repository"/*) ;;
  *) echo "build-web.sh: the build folder must lie inside $repository" >&2; exit 2 ;;
esac

# 1. What this machine needs: the browsers for the tests (the root's maker
#    installs its own).
bash "$repository/scripts/setup.sh" --browser

# 2. The Debian 13 root, and the static Qt for WebAssembly built in it, in
#    the cache's folder of its key (restored here, where the packed copies
#    beside the repository can be seen).
debian13_root
build_qt=(bash "$debian13_scripts/in-root.sh" "$debian13" bash scripts/web/build-qt.sh)
key=$("${build_qt[@]}" --key)
(cache_lock "$key" && restore_shared "$key")
printed_by qt "${build_qt[@]}"
in_root() { in_debian13 env EMSDK=/usr/share/emscripten "$@"; }
# A build folder configured against another Qt starts anew: CMake keeps the
# paths of the Qt it found first.
if [ -f "$build/CMakeCache.txt" ] && grep -o '/qt-wasm-[^/]*/qt/' "$build/CMakeCache.txt" | grep -qvxF "${qt%/}/"; then
  echo "build-web: $build was configured against another Qt; configuring anew" >&2
  rm -rf "$build"
fi

# 3. The icon drawer, built against the root's own Qt for the root's system:
#    it draws the page's icons during the build.
in_root cmake -S "$repository" -B "$build/host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
in_root nice -n 10 cmake --build "$build/host" --target write_program_icon

# 4. The program, its page, the zip and the single page.
in_root "$qt/bin/qt-cmake" -S "$repository" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
  -DPN_HOST_ICON_TOOL="$build/host/desktop/write_program_icon" "$@" >/dev/null
in_root nice -n 10 cmake --build "$build"
ls -d "$build"/dist/pn-prechod-web "$build"/dist/*.zip "$build"/dist/pn-prechod.html
