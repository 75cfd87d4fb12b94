#!/usr/bin/env bash
# Unpacks the portable zip as a teacher does, checks what it holds, and gives
# the program in it a short lesson under Wine, driven as a student drives it:
# mouse clicks through the X server. After each step the window must show
# the golden picture of that state: start; START and the formation
# (formation_tick_7); the scroll bar's left arrow x15 (minus_1_5_V); its
# right arrow x23 to +0,8 V, where the current must run (the window changes);
# STOP (stop_from_plus_0_8_V).
# Then the window is closed as a window manager does; the program must end
# with exit code 0 and have written nothing: no registry key, no file.
#
#   lesson.sh PORTABLE.zip HOST_TEST_TOOLS GOLDEN_FOLDER
set -euo pipefail
zip=$1
tools=$2
window_shot=$tools/window_shot
same_picture=$tools/same_picture
golden=$3
caption="P-N přechod"
. "$(dirname "$0")/wine_session.sh"

kept="$PWD/lesson_under_wine_shots"
rm -rf "$kept"
mkdir -p "$kept"

start_wine_session

# The zip holds one folder with the program, its licences and a README.
[ -f "$zip" ] || fail "no portable zip $zip (cpack makes it)"
(cd "$session" && cmake -E tar xf "$zip")
folder="$session/$(basename "$zip" .zip)"
expected="CTIME.txt LICENSE.txt QT-LGPL.txt licenses/GPL-3.txt licenses/LGPL-3.txt
licenses/fonts-DejaVu.txt licenses/fonts-Liberation.txt pn-prechod.exe"
held=$(cd "$folder" && find . -type f | sed 's|^\./||' | sort | paste -sd' ')
[ "$held" = "$(echo $expected)" ] || fail "the zip holds: $held; expected: $(echo $expected)"
echo "the zip holds $held"
program="$folder/pn-prechod.exe"
touch "$session/before-start"

# Wine's Windows speaks the host's locale, English in the C locale of a test;
# the lesson is the Czech window's.
wine "$program" --language cs >"$kept/program.log" 2>&1 &
program_pid=$!
window=$(find_window 30 "$caption" "$program_pid") || fail "no window with the caption \"$caption\""
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window $window: client ${WIDTH} x ${HEIGHT} at ($X, $Y)"

await 1-start 20 start
lesson_to_minus_1_5_V 2-formed 3-minus-1.5V 20
click_arrow 137 23
# The current runs: two screenshots a few ticks apart differ. Which tick a
# screenshot catches is chance, so no golden picture is asked of them.
sleep 1
"$window_shot" "$window" "$kept/4-current-a.png" >/dev/null || fail "4-current: no screenshot"
sleep 0.5
"$window_shot" "$window" "$kept/4-current-b.png" >/dev/null || fail "4-current: no screenshot"
if "$same_picture" "$kept/4-current-a.png" "$kept/4-current.diff.png" "$kept/4-current-b.png" >/dev/null; then
  fail "4-current: the window did not change in 0,5 s at +0,8 V"
fi
echo "4-current: the current runs"
click_button1
await 5-stopped 10 stop_from_plus_0_8_V

closes_with_0 "$tools/close_window" "$window" "$program_pid"

wineserver -w
written=$(find "$folder" -newer "$session/before-start")
[ -z "$written" ] || fail "the program wrote into its folder: $written"
if grep -il -e "pn-prechod" -e "P-N p" "$WINEPREFIX"/*.reg; then
  fail "the program wrote into the registry"
fi
rm -rf "$kept"
