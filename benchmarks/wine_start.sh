#!/usr/bin/env bash
# Start time of the Windows program under Wine beside the Linux program, on
# one X server (Xvfb with openbox, as the Windows tests use):
#
#   bash benchmarks/wine_start.sh PROGRAM.exe LINUX_PROGRAM CLOSE_WINDOW [STARTS]
#
# For each program, one unmeasured start, then STARTS (default 10) starts,
# alternating: the time from launch until the window with the caption is
# shown (polled every 10 ms), after which the window is closed as a window
# manager would. Wine's server stays up between starts, as on a desktop where
# Wine is already running. Prints the median with the fastest and the slowest.
set -euo pipefail
windows_program=$1
linux_program=$2
close_window=$3
starts=${4:-10}
caption="P-N přechod"
. "$(dirname "$0")/../tests/windows/wine_session.sh"
start_wine_session
wineserver -p

# Prints the milliseconds from launch to the shown window.
start_once() {
  local begin window="" pid
  begin=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 1 3000); do
    window=$(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.01
  done
  [ -n "$window" ] || fail "no window from $*"
  echo $((($(date +%s%N) - begin) / 1000000))
  "$close_window" "$window"
  wait "$pid" || fail "$* ended with an error"
}

summary() {
  sort -n | awk '{ v[NR] = $1 } END { printf "median %d ms (%d..%d), %d starts\n", v[int((NR + 1) / 2)], v[1], v[NR], NR }'
}

start_once wine "$windows_program" >/dev/null
start_once env -u QT_QPA_PLATFORM "$linux_program" >/dev/null
wine_times=()
linux_times=()
for _ in $(seq 1 "$starts"); do
  wine_times+=("$(start_once wine "$windows_program")")
  linux_times+=("$(start_once env -u QT_QPA_PLATFORM "$linux_program")")
done
echo "Windows program under Wine: $(printf '%s\n' "${wine_times[@]}" | summary)"
echo "Linux program:              $(printf '%s\n' "${linux_times[@]}" | summary)"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
