# shellcheck shell=bash
# What the test scripts share, for a script that sources this file:
#
#   kept=FOLDER   # optional: where the script keeps its screenshots and logs
#   . tests/support/script.sh
#
# fail MESSAGE ends the script: "FAIL: MESSAGE" and, where kept names a
# folder, where to look, on standard error, and exit status 1.
#
# find_window SECONDS CAPTION [PID] waits up to SECONDS for a visible window
# with exactly that caption, or with CAPTION empty for any visible window of
# process PID, and prints its id. It returns 1 where none shows in time, and
# 2 at once where process PID ends before one shows.
#
# window_gone SECONDS CAPTION waits up to SECONDS until no visible window has
# that caption; it returns 1 where one still has it.
#
# has_caption WINDOW CAPTION waits up to 10 s until the window has the
# caption; it returns 1 where it has not.
#
# await STEP SECONDS NAME takes screenshots of $window into $kept/STEP.png
# with $window_shot until it is the golden picture $golden/NAME.png by
# $same_picture, and fails with the difference after SECONDS. The caller
# sets those five variables: window, kept, golden, window_shot and
# same_picture.
#
# press_in WINDOW KEY... gives WINDOW the keyboard and presses the keys, one
# after another.
#
# click_button1 clicks the window's START/STOP button in $window and moves the
# pointer off the window, so that the button is not drawn hovered.
#
# click_arrow X CLICKS clicks the scroll bar's arrow at column X of $window
# CLICKS times, one step at a time, and gives the button its focus back with
# the mouse: pressed on it and released off it, which is no click. (Keys
# would make Qt draw every focus from then on as keyboard focus, which no
# golden picture shows.)
#
# lesson_to_minus_1_5_V FORMED_STEP BIASED_STEP SECONDS: START, the formation
# awaited as FORMED_STEP (formation_tick_7), fifteen clicks on the bar's left
# arrow, and -1,5 V awaited as BIASED_STEP (minus_1_5_V), each by await for
# up to SECONDS.
#
# copies_picture STEP CLIPBOARD_PICTURE presses Ctrl+C in $window, has the
# tool CLIPBOARD_PICTURE write what the clipboard holds to $kept/STEP.png and
# fails unless it is the picture of -1,5 V at twice its size
# ($golden/x2/minus_1_5_V.png).
#
# pauses_and_goes_on STEP KEY presses KEY in $window and fails unless the
# caption then says the lesson is paused, and after KEY again no more.
#
# help_opens_and_closes STEP SECONDS presses F1 in $window and fails unless
# the help window shows within SECONDS, and Esc in it closes it as fast.
#
# closes_with_0 CLOSE_WINDOW WINDOW PID closes WINDOW with the tool
# CLOSE_WINDOW, as a window manager closes it, and fails unless process PID
# ends within 10 s with exit status 0.

fail() {
  echo "FAIL: $*" >&2
  [ -n "${kept:-}" ] && echo "screenshots and messages kept in $kept" >&2
  exit 1
}

# xdotool matches a caption as a regular expression in the locale's
# characters: in UTF-8's, whatever locale the test runs in.
find_window() {
  local seconds=$1 caption=$2 pid=${3:-} found
  local search=(--name "^${caption}\$")
  [ -z "$caption" ] && search=(--pid "$pid")
  for _ in $(seq 1 $((seconds * 10))); do
    found=$(LC_ALL=C.UTF-8 xdotool search --onlyvisible "${search[@]}" 2>/dev/null | head -n 1 || true)
    [ -n "$found" ] && { echo "$found"; return 0; }
    [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null && return 2
    sleep 0.1
  done
  return 1
}

window_gone() {
  local seconds=$1 caption=$2
  for _ in $(seq 1 $((seconds * 10))); do
    LC_ALL=C.UTF-8 xdotool search --onlyvisible --name "^${caption}\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

has_caption() {
  for _ in $(seq 1 100); do
    [ "$(xdotool getwindowname "$1")" = "$2" ] && return 0
    sleep 0.1
  done
  return 1
}

# shellcheck disable=SC2154 # window, golden, window_shot, same_picture: the caller's
await() {
  local step=$1 limit=$2 name=$3 out
  local deadline=$((SECONDS + limit))
  while :; do
    "$window_shot" "$window" "$kept/$step.png" >/dev/null || fail "$step: no screenshot"
    out=$("$same_picture" "$kept/$step.png" "$kept/$step.diff.png" "$golden/$name.png") && break
    [ "$SECONDS" -ge "$deadline" ] && fail "$step: $out"
    sleep 0.2
  done
  echo "$step: the window shows $name"
}

press_in() {
  xdotool windowfocus --sync "$1" key --delay 50 "${@:2}"
}

click_button1() {
  xdotool mousemove --window "$window" 85 324 click 1 mousemove 1270 790
}

click_arrow() {
  local x=$1 clicks=$2
  xdotool mousemove --window "$window" "$x" 392
  for _ in $(seq 1 "$clicks"); do
    xdotool click 1
    sleep 0.1
  done
  xdotool mousemove --window "$window" 85 324 mousedown 1 mousemove 1270 790 mouseup 1
}

lesson_to_minus_1_5_V() {
  local formed=$1 biased=$2 limit=$3
  click_button1
  await "$formed" "$limit" formation_tick_7
  click_arrow 32 15
  await "$biased" "$limit" minus_1_5_V
}

copies_picture() {
  local step=$1 clipboard_picture=$2 out
  press_in "$window" ctrl+c
  "$clipboard_picture" "$kept/$step.png" || fail "$step: Ctrl+C put no picture on the clipboard"
  out=$("$same_picture" "$kept/$step.png" "$kept/$step.diff.png" "$golden/x2/minus_1_5_V.png") \
    || fail "$step: Ctrl+C: $out"
  echo "$step: the clipboard holds the picture of -1,5 V at twice its size"
}

pauses_and_goes_on() {
  local step=$1 key=$2 caption
  caption=$(xdotool getwindowname "$window")
  press_in "$window" "$key"
  has_caption "$window" "$caption – pozastaveno" || fail "$step: $key: the caption does not say paused"
  press_in "$window" "$key"
  has_caption "$window" "$caption" || fail "$step: $key again: the caption still says paused"
  echo "$step: $key pauses and goes on"
}

help_opens_and_closes() {
  local step=$1 limit=$2 caption help
  caption=$(xdotool getwindowname "$window")
  press_in "$window" F1
  help=$(find_window "$limit" "Nápověda – $caption") || fail "$step: F1 opened no help window"
  press_in "$help" Escape
  window_gone "$limit" "Nápověda – $caption" || fail "$step: Esc: the help window stayed open"
  echo "$step: F1 opens the help, Esc closes it"
}

closes_with_0() {
  local close_window=$1 closed=$2 pid=$3 status=0
  "$close_window" "$closed"
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the program did not end when its window was closed"
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "exit code $status, expected 0"
  echo "closed with exit code 0"
}
