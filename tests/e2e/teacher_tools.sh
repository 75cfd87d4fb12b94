#!/usr/bin/env bash
# The teacher's tools of the real program in a fresh X server, used as a
# teacher uses them: mouse clicks and key presses through the X server.
# After START and fifteen clicks on the scroll bar's left arrow (-1,5 V):
#   Ctrl+C   the X clipboard holds the picture of -1,5 V at twice its size;
#   Ctrl+S   Qt's own save dialog, in Czech, offers pn-prechod-minus-1-5-V.png;
#            a path typed and Return write that picture, and a .pdf name a PDF;
#   P, Pause the caption says the lesson is paused, and then no more;
#   F1, Esc  the help window opens and closes.
# Closed as a window manager closes it, the program ends with exit code 0.
#
#   teacher_tools.sh PROGRAM CLOSE_WINDOW WINDOW_SHOT CLIPBOARD_PICTURE SAME_PICTURE GOLDEN_FOLDER
set -euo pipefail
program=$1
close_window=$2
window_shot=$3
clipboard_picture=$4
same_picture=$5
golden=$6
caption="P-N přechod"
unset LANGUAGE LC_ALL LC_MESSAGES QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP
export LANG=C.UTF-8

kept="$PWD/teacher_tools_shots"
rm -rf "$kept"
mkdir -p "$kept"
. "$(dirname "$0")/../support/xvfb.sh"
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
start_xvfb

"$program" 2>"$kept/program.log" &
program_pid=$!
window=$(find_window 10 "$caption") || fail "no window with the caption \"$caption\""

lesson_to_minus_1_5_V 1-formed 2-minus-1.5V 20
copies_picture 3-copied "$clipboard_picture"

# Ctrl+S, a path typed over the name offered, and Return.
save_as() {
  local step=$1 file=$2
  press_in "$window" ctrl+s
  local dialog
  dialog=$(find_window 10 "Uložit obrázek") || fail "$step: no save dialog"
  # The dialog takes keys once it has laid out its fields.
  sleep 1
  press_in "$dialog" ctrl+a
  xdotool type --delay 20 "$file"
  "$window_shot" "$dialog" "$kept/$step-dialog.png" >/dev/null || true
  press_in "$dialog" Return
  window_gone 10 "Uložit obrázek" || fail "$step: the save dialog stayed open"
  for _ in $(seq 1 100); do
    [ -s "$file" ] && return 0
    sleep 0.1
  done
  fail "$step: nothing written to $file (the dialog as typed in: $kept/$step-dialog.png)"
}
save_as 4-saved "$kept/4-saved.png"
out=$("$same_picture" "$kept/4-saved.png" "$kept/4-saved.diff.png" "$golden/x2/minus_1_5_V.png") \
  || fail "Ctrl+S: $out"
echo "4-saved: the file holds the picture of -1,5 V at twice its size"
save_as 5-saved-pdf "$kept/5-saved.pdf"
[ "$(head -c 5 "$kept/5-saved.pdf")" = "%PDF-" ] || fail "Ctrl+S: $kept/5-saved.pdf is no PDF"
echo "5-saved-pdf: a PDF"

pauses_and_goes_on 6-pause p
pauses_and_goes_on 6-pause Pause
help_opens_and_closes 7-help 10

closes_with_0 "$close_window" "$window" "$program_pid"
program_pid=""
if grep -q -e "Sanitizer" -e "runtime error:" "$kept/program.log"; then
  fail "the sanitizers reported errors (in $kept/program.log)"
fi
rm -rf "$kept"
