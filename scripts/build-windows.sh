#!/usr/bin/env bash
# Builds the Windows program and its two packages on Debian 12:
#
#   bash scripts/build-windows.sh [BUILD_FOLDER [CMAKE_OPTION ...]]
#
# makes BUILD_FOLDER/dist/pn-prechod-<version>-windows-x64.zip and
# BUILD_FOLDER/dist/pn-prechod-<version>-windows-x64-setup.exe; BUILD_FOLDER
# is build-windows unless named. The CMake options go to the Windows build
# (CI adds -DPN_WARNINGS_AS_ERRORS=ON). The tests under Wine run after it
# with: ctest --test-dir BUILD_FOLDER
#
# The first run builds a static Qt into ~/.cache/pn-prechod (PN_CACHE_DIR),
# which takes from a quarter of an hour to an hour; later runs reuse it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-windows}")
shift || true

# 1. What the build needs, from Debian.
bash "$root/scripts/setup.sh" --windows

# 2. The static Qt for Windows, from the cache or built into it.
qt=$(bash "$root/scripts/windows/build-qt.sh")

# 3. The tools that run on this machine during the build and the tests: the
#    icon drawer, and the screenshot and close tools of the X server.
cmake -S "$root" -B "$build/host" -G Ninja -DBUILD_TESTING=ON >/dev/null
cmake --build "$build/host" --target write_program_icon window_shot close_window same_picture clipboard_picture

# 4. The program and its tests for Windows.
"$qt/bin/qt-cmake" -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
  -DPN_HOST_ICON_TOOL="$build/host/desktop/write_program_icon" \
  -DPN_HOST_TEST_TOOLS="$build/host/tests/e2e" "$@" >/dev/null
cmake --build "$build"

# 5. The zip and the installer.
(cd "$build" && cpack >/dev/null)
ls "$build"/dist/*.zip "$build"/dist/*-setup.exe
