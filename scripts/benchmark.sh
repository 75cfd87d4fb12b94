#!/usr/bin/env bash
# Builds the benchmarks in build-bench/ and runs them all: the handlers
# offscreen, the start and memory of the program against the floor program in
# Xvfb, and the CPU share at +0,8 V in Xvfb. Prints medians with the fastest
# and the slowest run, and the machine and its load. Takes about 4 minutes
# after the build.
#
#   bash scripts/benchmark.sh --web [BUILD_FOLDER]
#
# builds the page instead (scripts/build-web.sh, into build-web unless named)
# and measures its CPU share at +0,8 V in Chromium, Firefox ESR and
# WebKitGTK, each against a page that changes a square of a canvas as often
# (tests/web/page_tests.py cpu: 20 s each, alternating, three rounds, every
# process of the browser counted, after 20 s to warm up). Takes about 17
# minutes after the build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"

machine() {
  echo "== machine"
  echo "$(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(free -g | awk '/^Mem:/ {print $2}') GiB"
  echo "$1, $(uname -sr)"
  echo "load at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
}

if [ "${1:-}" = --web ]; then
  web=$(realpath -m "${2:-$root/build-web}")
  bash "$root/scripts/build-web.sh" "$web"
  machine "$(/usr/bin/chromium --version 2>/dev/null), $(/usr/bin/firefox-esr --version 2>/dev/null), WebKitGTK $(dpkg-query -W -f='${Version}' libwebkit2gtk-4.1-0)"
  status=0
  for engine in chromium firefox webkit; do
    echo "== the page's CPU share at +0,8 V in $engine, against the page that changes a square as often"
    /usr/bin/python3 "$root/tests/web/page_tests.py" cpu "$web/dist" "$root/tests/golden" "$engine" || status=1
  done
  echo "load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
  exit $status
fi

bash "$root/scripts/setup.sh" --benchmarks
cmake -S "$root" -B "$build" -G Ninja -DPN_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target pn-prechod handlers_benchmark floor_window floor_current xvfb_benchmark

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

machine "Qt $(dpkg-query -W -f='${Version}' qt6-base-dev)"

echo "== handlers, offscreen (CPU time is the figure; wall time counts other processes too)"
QT_QPA_PLATFORM=offscreen "$build/benchmarks/handlers_benchmark" --benchmark_repetitions=15 \
  --benchmark_min_time=0.2 --benchmark_report_aggregates_only=true --benchmark_display_aggregates_only=true

# One X server for the start and the CPU benchmarks, chosen by the server itself.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -t 10 number <&"$displayfd" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"
unset QT_QPA_PLATFORM

echo "== start to the first frame and peak memory, in Xvfb"
"$build/benchmarks/xvfb_benchmark" start 15 "$build/app/pn-prechod" "$build/benchmarks/floor_window"

echo "== CPU at +0,8 V against the floor, in Xvfb"
"$build/benchmarks/xvfb_benchmark" cpu 3 20 "$build/app/pn-prechod" "$build/benchmarks/floor_current"

echo "load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
