#!/usr/bin/env bash
# Starts the built program in a fresh X server, finds its window by the
# caption and checks where it stands and how large it is.
#
#   program_in_xvfb.sh PROGRAM CLOSE_WINDOW
# then closes the window as a window manager would; the program must end with
# exit code 0.
#
#   program_in_xvfb.sh PROGRAM CLOSE_WINDOW WINDOW_SHOT
# gives a whole lesson instead, driven as a student drives it: mouse clicks
# and key presses through the X server (xdotool), nothing inside the program.
# After each step a screenshot of the window shows the step in a few pixels.
# Three runs:
#   1. the whole lesson: START, the formation, Tab and Left presses down to
#      -3,0 V, End, Home, End, two screenshots at 0,8 V, STOP, and closing the
#      window as a window manager does;
#   2. closing the window while the current runs;
#   3. killing the X server while the current runs.
# The program must end with exit code 0 when its window is closed, end by
# itself when the server dies, and report no sanitizer error or leak.
# A failing run names the failed check and keeps its screenshots and the
# program's messages in the folder it prints.
set -euo pipefail
program=$1
close_window=$2
window_shot=${3:-}
# The window speaks Czech, the program's own language, in the C locale,
# whatever the locale of the one who runs the test.
caption="P-N přechod"
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

shots="$PWD/program_in_xvfb_shots"
rm -rf "$shots"
mkdir -p "$shots"

kept=$shots

. "$(dirname "$0")/../support/xvfb.sh"
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT


# Starts the program with its messages in a log and finds its window by the caption.
log=""
window=""
start_program() {
  log="$shots/$1.log"
  env -u QT_QPA_PLATFORM "$program" 2>"$log" &
  program_pid=$!
  window=$(find_window 20 "$caption" "$program_pid") || fail "$1: no window with the caption \"$caption\""
}

# Waits up to the given seconds for the program to end; sets its exit code.
status=""
await_end() {
  local step=$1 limit=$2
  for _ in $(seq 1 $((limit * 10))); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$program_pid" 2>/dev/null && fail "$step: the program did not end"
  status=0
  wait "$program_pid" || status=$?
  program_pid=""
  if grep -q -e "Sanitizer" -e "runtime error:" "$log"; then
    fail "$step: the sanitizers reported errors (in $log)"
  fi
}

# Takes screenshots of the window until every check holds, for at most the
# given seconds. A check is "X,Y=RRGGBB:what the pixel shows".
await() {
  local step=$1 limit=$2
  shift 2
  local points=() check point rest colour name got out mismatch
  for check in "$@"; do points+=("${check%%=*}"); done
  local deadline=$((SECONDS + limit))
  while :; do
    out=$("$window_shot" "$window" "$shots/$step.png" "${points[@]}") || fail "$step: no screenshot"
    mismatch=""
    for check in "$@"; do
      point=${check%%=*}
      rest=${check#*=}
      colour=${rest%%:*}
      name=${rest#*:}
      got=$(grep "^$point " <<<"$out" | cut -d' ' -f2)
      [ "$got" = "$colour" ] || mismatch+=$'\n'"  $name: pixel ($point) is $got, should be $colour"
    done
    [ -z "$mismatch" ] && { echo "$step: ok"; return 0; }
    [ "$SECONDS" -ge "$deadline" ] && fail "$step ($shots/$step.png):$mismatch"
    sleep 0.1
  done
}

# What the pixels show, in window coordinates.
white=FFFFFF
black=000000
red=FF0000
blue=0000FF
green=C0DCC0

# The depletion strip of position p covers the columns 435 + 2p to 466 - 2p.
strip_at() {
  local left=$((435 + 2 * $1)) right=$((466 - 2 * $1))
  checks+=("$((left + 1)),30=$green:depletion strip's left column at position $1"
           "$((right - 1)),30=$green:depletion strip's right column at position $1"
           "$((left - 2)),30=$white:left of the depletion strip at position $1"
           "$((right + 2)),30=$white:right of the depletion strip at position $1")
}
no_strip() {
  checks+=("436,30=$white:no depletion strip" "465,30=$white:no depletion strip")
}

# A curve pixel that only one of the concentration charts has.
chart() {
  case $1 in
    Image66) checks+=("744,430=$blue:chart before contact (Image66) shown" "746,441=$white:no other chart") ;;
    Image59) checks+=("746,441=$blue:chart of -0,4 .. 0,3 V (Image59) shown" "744,430=$white:no other chart") ;;
    Image62) checks+=("685,510=$red:chart of -3,0 .. -2,1 V (Image62) shown" "746,441=$white:no other chart") ;;
    Image64) checks+=("708,439=$red:chart of 0,7 and 0,8 V (Image64) shown" "746,441=$white:no other chart") ;;
  esac
}

# The signs at the P end (x 17) and the N end (x 885): a minus has no vertical bar.
signs() {
  case $1 in
    none) checks+=("17,195=$white:no polarity sign at P" "885,195=$white:no polarity sign at N") ;;
    reverse) checks+=("17,195=$black:minus at P" "17,185=$white:minus at P, not plus"
                      "885,195=$black:plus at N" "885,185=$black:plus at N") ;;
    forward) checks+=("17,195=$black:plus at P" "17,185=$black:plus at P"
                      "885,195=$black:minus at N" "885,185=$white:minus at N, not plus") ;;
  esac
}

# The plus mark of the battery: left of it in the circuit, right of it when reversed.
battery() {
  case $1 in
    normal) checks+=("110,554=$black:battery's plus on the left" "122,554=$white:battery not reversed") ;;
    reversed) checks+=("122,554=$black:reversed battery's plus on the right" "110,554=$white:battery reversed") ;;
  esac
}

# The red lines of the operating point on the current-voltage graph.
operating_point() {
  case $1 in
    0) checks+=("405,477=$red:operating point at 0,0 V") ;;
    -1) checks+=("401,482=$red:operating point at -0,1 V" "405,477=$black:no operating point at 0,0 V") ;;
    -30) checks+=("314,485=$red:operating point at -3,0 V" "360,491=$red:operating point at -3,0 V"
                  "405,477=$black:no operating point at 0,0 V") ;;
    8) checks+=("501,450=$red:operating point at 0,8 V" "450,421=$red:operating point at 0,8 V"
                "405,477=$black:no operating point at 0,0 V") ;;
  esac
}

# The top wire of the circuit left of the diode, where a current strip runs.
wire_points=()
for x in $(seq 36 100); do wire_points+=("$x,454"); done
wire() {
  "$window_shot" "$window" "$shots/$1.png" "${wire_points[@]}" | cut -d' ' -f2 | tr '\n' ' '
}

click_button1() { xdotool mousemove --window "$window" 85 324 click 1; }
press() {
  xdotool windowfocus --sync "$window"
  xdotool key --delay 30 "$@"
}

start_state() {
  checks=()
  no_strip
  chart Image66
  signs none
  battery normal
  operating_point 0
}

# START and the seven ticks of the formation, to 0 V.
form_junction() {
  local run=$1
  click_button1
  checks=()
  chart Image59
  await "$run-after-start" 5 "${checks[@]}"
  checks=()
  strip_at 0
  signs none
  await "$run-formed" 10 "${checks[@]}"
}

# Run 1: the whole lesson.
start_xvfb
start_program lesson
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window $window at ($X, $Y), client ${WIDTH} x ${HEIGHT}"
[ "$X" -eq 57 ] && [ "$Y" -eq 20 ] || fail "window at ($X, $Y), expected (57, 20)"
[ "$WIDTH" -eq 903 ] && [ "$HEIGHT" -eq 615 ] || fail "client ${WIDTH} x ${HEIGHT}, expected 903 x 615"

if [ -z "$window_shot" ]; then
  "$close_window" "$window"
  await_end close 10
  [ "$status" -eq 0 ] || fail "close: exit code $status, expected 0"
  echo "closed with exit code 0"
  rm -rf "$shots"
  exit 0
fi

start_state
await lesson-1-start 5 "${checks[@]}"
form_junction lesson-2

press Tab Left
checks=()
strip_at -1
chart Image59
signs reverse
battery reversed
operating_point -1
await lesson-3-minus-0.1V 5 "${checks[@]}"

press $(printf 'Left %.0s' $(seq 1 29))
checks=()
strip_at -30
chart Image62
signs reverse
battery reversed
operating_point -30
minus_3=("${checks[@]}")
await lesson-4-minus-3.0V 10 "${minus_3[@]}"

checks=()
no_strip
chart Image64
signs forward
battery normal
operating_point 8
plus_0_8=("${checks[@]}")
press End
await lesson-5-end 5 "${plus_0_8[@]}"
press Home
await lesson-6-home 5 "${minus_3[@]}"
press End
await lesson-7-end 5 "${plus_0_8[@]}"

# Two screenshots some ticks apart: the red dashes have moved along the wire.
first=$(wire lesson-8-current-first)
[[ "$first" == *"$red"* ]] || fail "lesson-8-current-first: no red current strip on the top wire"
second="$first"
deadline=$((SECONDS + 5))
while [ "$second" = "$first" ] && [ "$SECONDS" -lt "$deadline" ]; do
  sleep 0.1
  second=$(wire lesson-9-current-second)
done
[[ "$second" == *"$red"* ]] || fail "lesson-9-current-second: no red current strip on the top wire"
[ "$second" != "$first" ] || fail "lesson-9-current-second: the current strips did not move"
echo "lesson-9-current-second: ok"

click_button1
start_state
await lesson-10-stop 5 "${checks[@]}"
[[ "$(wire lesson-10-stop)" != *"$red"* ]] || fail "lesson-10-stop: current strips still shown"

"$close_window" "$window"
await_end lesson-11-close 10
[ "$status" -eq 0 ] || fail "lesson-11-close: exit code $status, expected 0"
echo "lesson-11-close: exit code 0"

# Run 2: closing the window while the current runs.
start_program close-conducting
form_junction close-conducting-1
press Tab End
await close-conducting-2-end 5 "${plus_0_8[@]}"
"$close_window" "$window"
await_end close-conducting-3-close 10
[ "$status" -eq 0 ] || fail "close-conducting-3-close: exit code $status, expected 0"
echo "close-conducting-3-close: exit code 0"

# Run 3: the X server dies while the current runs.
start_program server-dies
form_junction server-dies-1
press Tab End
await server-dies-2-end 5 "${plus_0_8[@]}"
kill -KILL "$xvfb"
wait "$xvfb" 2>/dev/null || true
xvfb=""
await_end server-dies-3-killed 10
echo "server-dies-3-killed: the program ended with exit code $status"

rm -rf "$shots"
