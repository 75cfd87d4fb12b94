#!/usr/bin/env bash
# --picture of the Windows program under Wine: the pictures of states at
# scales 1, 1.5 and 2 are the golden pictures of those states, a PDF is a
# PDF, and nothing opens a window. A bad value is refused in a message box
# (the program has no console) and ends with exit code 2, writing nothing.
#   picture_option.sh PROGRAM.exe HOST_TEST_TOOLS GOLDEN_FOLDER
set -euo pipefail
program=$1
tools=$2
golden=$3
. "$(dirname "$0")/wine_session.sh"
start_wine_session
out="$session/pictures"
mkdir -p "$out"

# Each row: the golden picture, its folder below the golden folder for the
# scale (- for scale 1), the scale, the options.
while read -r name folder scale options; do
  file="$out/$name-$scale.png"
  [ "$folder" = "-" ] && folder=""
  # shellcheck disable=SC2086 # the options are words
  wine "$program" --language cs --picture "$(winepath -w "$file")" --scale "$scale" $options \
    || fail "$name at $scale: exit code $?"
  result=$("$tools/same_picture" "$file" "$out/$name-$scale.diff.png" "$golden$folder/$name.png") \
    || fail "$name at $scale: $result"
  echo "$name at $scale: the golden picture"
done <<'ROWS'
start - 1
minus_1_5_V - 1 --voltage -1,5
plus_0_8_V_tick_5 /x2 2 --voltage 0.8 --tick 5
formation_tick_3 /x1_5 1,5 --tick 3
ROWS

wine "$program" --picture "$(winepath -w "$out/lesson.pdf")" --voltage -3 --scale 2 || fail "a PDF: exit code $?"
[ "$(head -c 5 "$out/lesson.pdf")" = "%PDF-" ] || fail "lesson.pdf is no PDF"
echo "a PDF"
[ -z "$(xdotool search --onlyvisible --name "P-N" 2>/dev/null || true)" ] || fail "a window stayed open"

wine "$program" --picture "$(winepath -w "$out/bad.png")" --voltage 0,9 &
pid=$!
box=$(find_window 30 "P-N přechod" "$pid") || fail "a bad voltage: no message box"
xdotool windowfocus --sync "$box" key Return
status=0
wait "$pid" || status=$?
[ "$status" -eq 2 ] || fail "a bad voltage: exit code $status, expected 2"
[ ! -e "$out/bad.png" ] || fail "a bad voltage: a picture was written"
echo "a bad voltage: refused in a message box, exit code 2"
