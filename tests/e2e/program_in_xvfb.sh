#!/usr/bin/env bash
# Starts the built program in a fresh X server, finds its window by caption,
# checks where it stands and how large it is, and closes it as a window
# manager would. The program must then end with exit code 0.
set -euo pipefail
program=$1
close_window=$2
caption="P-N přechod"

fail() { echo "FAIL: $*" >&2; exit 1; }

# A free display number, chosen by the server itself. The server must not
# reset when a search for the window, its first client, leaves: a reset
# refuses the program's connection.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
read -r -t 10 number <&"$displayfd" || fail "Xvfb did not start"
export DISPLAY=":$number"
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT

unset QT_QPA_PLATFORM
"$program" &
program_pid=$!

window=""
for _ in $(seq 1 100); do
  window=$(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended before its window showed"
  sleep 0.1
done
[ -n "$window" ] || fail "no window with the caption \"$caption\""

eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window $window at ($X, $Y), client ${WIDTH} x ${HEIGHT}"
[ "$X" -eq 57 ] && [ "$Y" -eq 20 ] || fail "window at ($X, $Y), expected (57, 20)"
[ "$WIDTH" -eq 903 ] && [ "$HEIGHT" -eq 615 ] || fail "client ${WIDTH} x ${HEIGHT}, expected 903 x 615"

"$close_window" "$window"
for _ in $(seq 1 100); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end after the close request"
status=0
wait "$program_pid" || status=$?
program_pid=""
[ "$status" -eq 0 ] || fail "exit code $status, expected 0"
echo "closed with exit code 0"
