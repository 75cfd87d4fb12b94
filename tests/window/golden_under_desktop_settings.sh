#!/usr/bin/env bash
# Runs the golden pictures in an X server whose desktop font settings (the
# Xft resources a GNOME desktop hands to Qt) ask for another rendering, once
# per setting below. The window must not change a pixel.
# Usage: golden_under_desktop_settings.sh WINDOW_TESTS
set -euo pipefail
window_tests=$1

. "$(dirname "$0")/../support/xvfb.sh"
cleanup() { [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true; }
trap cleanup EXIT
start_xvfb
export QT_QPA_PLATFORM=xcb XDG_CURRENT_DESKTOP=GNOME

# Each setting: its name, the names under which Qt's X11 platform reports
# what it read, and the resources.
settings=(
  "no-antialiasing|antialiasingenabled|Xft.antialias:\t0\n"
  "subpixels-and-full-hinting|antialiasingenabled subpixeltype hintstyle|Xft.antialias:\t1\nXft.rgba:\trgb\nXft.hinting:\t1\nXft.hintstyle:\thintfull\n"
)
for setting in "${settings[@]}"; do
  IFS='|' read -r name reported resources <<<"$setting"
  echo "== $name"
  xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf "$resources")"
  PN_XFT_SETTINGS_SET=$reported "$window_tests" \
    --gtest_filter='Lesson/GoldenPicturesTest.*:DesktopFontSettings.*' --gtest_brief=1
done
