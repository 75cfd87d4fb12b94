#!/usr/bin/env bash
# Writes the golden pictures of the window and its controls anew from the present program, for
# a change of the picture that is intended. Look at every picture in
# tests/golden/ before committing them, and say in the commit that they changed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

bash "$root/scripts/setup.sh" --tests
cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
cmake --build "$root/build" --target window_tests toolkit_tests
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
QT_QPA_PLATFORM=offscreen PN_UPDATE_GOLDEN=1 "$root/build/tests/window_tests" --gtest_filter='*Lesson/GoldenPicturesTest.*'
QT_QPA_PLATFORM=offscreen PN_UPDATE_GOLDEN=1 "$root/build/tests/toolkit_tests" --gtest_filter='Controls/ControlPicturesTest.*'
git -C "$root" status --short tests/golden
