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


# Clicks START or STOP, then moves the pointer off the window, so that the
# button is not drawn hovered.
click_button1() {
  xdotool mousemove --window "$window" 85 324 click 1 mousemove 1270 790
}


await 1-start 20 start
click_button1
await 2-formed 20 formation_tick_7
# The scroll bar's arrows, clicked one step at a time. The golden pictures
# show the focus on the button, where the START click put it: the mouse gives
# it back, pressed on the button and released off it, which is no click.
# (Keys would make Qt draw every focus from then on as keyboard focus, which
# no golden picture shows.)
click_arrow() {
  local x=$1 clicks=$2
  xdotool mousemove --window "$window" "$x" 392
  for _ in $(seq 1 "$clicks"); do
    xdotool click 1
    sleep 0.1
  done
  xdotool mousemove --window "$window" 85 324 mousedown 1 mousemove 1270 790 mouseup 1
}
click_arrow 32 15
await 3-minus-1.5V 10 minus_1_5_V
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

"$tools/close_window" "$window"
for _ in $(seq 1 100); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end when its window was closed"
status=0
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status, expected 0"
echo "closed with exit code 0"

wineserver -w
written=$(find "$folder" -newer "$session/before-start")
[ -z "$written" ] || fail "the program wrote into its folder: $written"
if grep -il -e "pn-prechod" -e "P-N p" "$WINEPREFIX"/*.reg; then
  fail "the program wrote into the registry"
fi
rm -rf "$kept"
