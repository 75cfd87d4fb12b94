#!/usr/bin/env bash
# The real program opened in a state by its options, in a fresh X server:
# --voltage V opens the window formed, with the bar at V, as the golden
# picture of that state shows it, and the window goes on from there (the
# current runs at 0,8 V). A bad value is refused in one line with exit
# status 2, as with --picture.
#
#   window_in_state.sh PROGRAM CLOSE_WINDOW WINDOW_SHOT SAME_PICTURE GOLDEN_FOLDER
set -euo pipefail
program=$1
close_window=$2
window_shot=$3
same_picture=$4
golden=$5
unset LANGUAGE LC_ALL LC_MESSAGES QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP
export LANG=C.UTF-8

kept="$PWD/window_in_state_shots"
rm -rf "$kept"
mkdir -p "$kept"
# Qt's runtime folder, of this run alone.
export XDG_RUNTIME_DIR="$kept/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
. "$(dirname "$0")/../support/xvfb.sh"
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
start_xvfb

# Starts the program with the options, finds its window by the caption and
# gives it the keyboard, as a window manager gives it to a new window (the
# golden pictures show the focus where START put it).
window=""
open_with() {
  local step=$1 caption=$2
  shift 2
  "$program" "$@" 2>"$kept/$step.log" &
  program_pid=$!
  window=$(find_window 10 "$caption" "$program_pid") || fail "$step: no window with the caption \"$caption\""
  xdotool windowfocus --sync "$window"
}

# Closes the window as a window manager does; the program ends with exit code 0.
close() {
  local step=$1 status=0
  "$close_window" "$window"
  for _ in $(seq 1 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$program_pid" 2>/dev/null && fail "$step: the program did not end"
  wait "$program_pid" || status=$?
  program_pid=""
  [ "$status" -eq 0 ] || fail "$step: exit code $status"
}

# Each row: the golden picture, the caption and the options, apart by |.
while IFS='|' read -r name caption options; do
  # shellcheck disable=SC2086 # the options are words
  open_with "$name" "$caption" $options
  await "$name" 20 "$name"
  close "$name"
done <<'ROWS'
minus_1_5_V|P-N přechod|--voltage -1,5
plus_0_6_V|P-N přechod|--voltage 0.6
minus_1_5_V_en|P-N junction|--voltage=-1.5 --language en
ROWS

# At 0,8 V the current runs on from the state the options name: two
# screenshots of the circuit a moment apart differ.
open_with current "P-N přechod" --voltage 0,8 --tick 5
"$window_shot" "$window" "$kept/current-1.png" >/dev/null || fail "current: no screenshot"
changed=""
for _ in $(seq 1 30); do
  sleep 0.1
  "$window_shot" "$window" "$kept/current-2.png" >/dev/null || fail "current: no screenshot"
  "$same_picture" "$kept/current-1.png" "$kept/current.diff.png" "$kept/current-2.png" >/dev/null || { changed=yes; break; }
done
[ -n "$changed" ] || fail "current: the window stands still at 0,8 V"
echo "current: the current runs on from --voltage 0,8 --tick 5"
close current

# Bad values: the picture's refusals, in one line, exit status 2, no window.
while read -r named options; do
  status=0
  # shellcheck disable=SC2086 # the options are words
  "$program" $options >"$kept/refused.out" 2>"$kept/refused.err" || status=$?
  [ "$status" -eq 2 ] || fail "$options: exit code $status, expected 2"
  [ ! -s "$kept/refused.out" ] && [ "$(wc -l <"$kept/refused.err")" -eq 1 ] && grep -qF -- "$named" "$kept/refused.err" \
    || fail "$options: the refusal says: $(cat "$kept/refused.out" "$kept/refused.err")"
  echo "$options: refused: $(cat "$kept/refused.err")"
done <<'ROWS'
„0,9“ --voltage 0,9
„8“ --tick 8
„1“ --voltage 0,6 --tick 1
--scale --voltage -1,5 --scale 2
ROWS
