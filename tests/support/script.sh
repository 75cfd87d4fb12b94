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

fail() {
  echo "FAIL: $*" >&2
  [ -n "${kept:-}" ] && echo "screenshots and messages kept in $kept" >&2
  exit 1
}

find_window() {
  local seconds=$1 caption=$2 pid=${3:-} found
  local search=(--name "^${caption}\$")
  [ -z "$caption" ] && search=(--pid "$pid")
  for _ in $(seq 1 $((seconds * 10))); do
    found=$(xdotool search --onlyvisible "${search[@]}" 2>/dev/null | head -n 1 || true)
    [ -n "$found" ] && { echo "$found"; return 0; }
    [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null && return 2
    sleep 0.1
  done
  return 1
}

window_gone() {
  local seconds=$1 caption=$2
  for _ in $(seq 1 $((seconds * 10))); do
    xdotool search --onlyvisible --name "^${caption}\$" >/dev/null 2>&1 || return 0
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
