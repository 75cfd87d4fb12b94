#!/usr/bin/env bash
# F11 held down in a real X server, which repeats a held key as releases and
# presses of its own: one switch per press, however long the key is held.
# Held for 1.5 s (some 20 repeats) the window fills the screen; held for
# 0.2 s (none) it is the window again; and once more each way.
#
#   held_key.sh PROGRAM CLOSE_WINDOW
set -euo pipefail
program=$1
close_window=$2
caption="P-N přechod"
unset LANGUAGE LC_ALL LC_MESSAGES QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME
export LANG=C.UTF-8
. "$(dirname "$0")/../support/xvfb.sh"

program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
start_xvfb

"$program" &
program_pid=$!
window=$(find_window 20 "$caption" "$program_pid") || fail "no window"
xdotool windowfocus --sync "$window"

# Holds F11 for the seconds given and waits until the window stands at the
# place and size expected (x y width height).
hold_f11() {
  local seconds=$1 expected=$2 actual=""
  xdotool keydown F11
  sleep "$seconds"
  xdotool keyup F11
  for _ in $(seq 1 30); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    actual="$X $Y $WIDTH $HEIGHT"
    [ "$actual" = "$expected" ] && break
    sleep 0.1
  done
  # Still so a moment later: no late switch.
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$window")"
  actual="$X $Y $WIDTH $HEIGHT"
  [ "$actual" = "$expected" ] || fail "F11 held for $seconds s: the window is at $actual, expected $expected"
  echo "ok F11 held for $seconds s: $actual"
}

for _ in 1 2; do
  hold_f11 1.5 "0 0 1280 800"
  hold_f11 0.2 "57 20 903 615"
done

closes_with_0 "$close_window" "$window" "$program_pid"
program_pid=""
