#!/usr/bin/env bash
# Instructions per call of each timed handler benchmark, counted by callgrind:
# the same whatever else the machine runs. Needs the build of
# scripts/benchmark.sh (build-bench/) and valgrind. QT_SCALE_FACTOR and
# QT_QPA_PLATFORM pass through: see docs/performance.md for the counts at
# ratio 2 and in the full-screen view.
#   bash benchmarks/instructions.sh [BUILD_FOLDER [BENCHMARK...]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
shift $(($# > 0 ? 1 : 0))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} XDG_RUNTIME_DIR="$work"

# benchmark  timed function
cases=(
  "BM_ComputeBandCurvesWithPlaceCarriers computeAndPlace"
  "BM_ScrollBar1ChangeOneStep stepWithRepaint"
  "BM_HomeJump jumpWithRepaint"
  "BM_EndJump jumpWithRepaint"
  "BM_Timer1TimerAt0_8V currentTickWithRepaint"
  "BM_Timer1TimerAt0_8VFullScreen currentTickWithRepaint"
  "BM_FloorCurrentTick floorTickWithRepaint"
  "BM_Timer2Timer formationTickWithRepaint"
)
printf '%-40s %15s %7s\n' benchmark instructions calls
for entry in "${cases[@]}"; do
  read -r name function <<<"$entry"
  # Only the benchmarks named, where any are.
  if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then continue; fi
  valgrind --tool=callgrind --callgrind-out-file="$work/$name.out" --toggle-collect="*$function*" \
    "$build/benchmarks/handlers_benchmark" --benchmark_filter="^$name\$" --benchmark_min_time=0.05 >/dev/null 2>&1
  # Instructions counted inside the function, and how often it was called.
  awk -v timed="$function" -v name="$name" '
    /^c?fn=\(/ {
      id = substr($1, index($1, "(")); sub(/^\(/, "", id); sub(/\).*/, "", id)
      if (NF > 1) { label = $0; sub(/^[^ ]* /, "", label); names[id] = label }
      if ($1 ~ /^cfn=/) callee = names[id]
      next
    }
    /^calls=/ { if (index(callee, timed)) { split($1, c, "="); calls += c[2] } }
    /^totals:/ { total = $2 }
    END { printf "%-40s %15.0f %7d\n", name, total / calls, calls }
  ' "$work/$name.out"
done
