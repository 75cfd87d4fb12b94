#!/usr/bin/env bash
# The teacher's tools of the Windows program under Wine, used as a teacher
# uses them: mouse clicks and key presses through the X server. After START
# and fifteen clicks on the scroll bar's left arrow (-1,5 V):
#   Ctrl+C   Wine's clipboard, as the X server shows it, holds the picture of
#            -1,5 V at twice its size;
#   Ctrl+S   Wine's save dialog, titled in Czech; a path typed and Return
#            write that picture as PNG, and with the PDF type chosen a PDF;
#   P        the caption says the lesson is paused, and P again no more;
#   F1, Esc  the help window opens and closes.
# Closed as a window manager closes it, the program ends with exit code 0,
# and the registry holds no settings of Qt's dialogs.
#
#   teacher_tools.sh PROGRAM.exe HOST_TEST_TOOLS GOLDEN_FOLDER
set -euo pipefail
program=$1
tools=$2
window_shot=$tools/window_shot
same_picture=$tools/same_picture
golden=$3
caption="P-N přechod"
. "$(dirname "$0")/wine_session.sh"

kept="$PWD/teacher_tools_under_wine_shots"
rm -rf "$kept"
mkdir -p "$kept"

start_wine_session

# Wine's own save dialog needs a font, and Wine here has none of its own: it
# may take the machine's, which change no pixel of the program's window (the
# golden pictures below show it). Wine's Windows speaks the host's locale,
# English in the C locale of a test.
unset FONTCONFIG_FILE
wine "$program" --language cs >"$kept/program.log" 2>&1 &
program_pid=$!
window=$(find_window 30 "$caption") || fail "no window with the caption \"$caption\""

await 1-start 20 start
lesson_to_minus_1_5_V 2-formed 3-minus-1.5V 20
copies_picture 4-copied "$tools/clipboard_picture"

# Ctrl+S, a Windows path without an ending typed over the name offered, the
# type of file chosen with the keys (Tab to its list, Down for each next
# type), and Return: the dialog gives the name the type's ending.
save_as() {
  local step=$1 file=$2 type_downs=$3
  press_in "$window" ctrl+s
  local dialog
  dialog=$(find_window 30 "Uložit obrázek") || fail "$step: no save dialog"
  sleep 1
  # The name field holds the name offered; End and Shift+Home select it all.
  press_in "$dialog" End shift+Home
  xdotool type --delay 30 "$(winepath -w "${file%.*}")"
  if [ "$type_downs" -gt 0 ]; then
    xdotool key --delay 100 Tab
    for _ in $(seq 1 "$type_downs"); do xdotool key --delay 100 Down; done
  fi
  press_in "$dialog" Return
  window_gone 30 "Uložit obrázek" || fail "$step: the save dialog stayed open"
  for _ in $(seq 1 100); do
    [ -s "$file" ] && return 0
    sleep 0.1
  done
  fail "$step: nothing written to $file: $(ls "$kept")"
}
save_as 5-saved "$kept/5-saved.png" 0
out=$("$same_picture" "$kept/5-saved.png" "$kept/5-saved.diff.png" "$golden/x2/minus_1_5_V.png") \
  || fail "Ctrl+S: $out"
echo "5-saved: the file holds the picture of -1,5 V at twice its size"
save_as 6-saved-pdf "$kept/6-saved.pdf" 1
[ "$(head -c 5 "$kept/6-saved.pdf")" = "%PDF-" ] || fail "Ctrl+S: $kept/6-saved.pdf is no PDF"
echo "6-saved-pdf: a PDF"

pauses_and_goes_on 7-pause p
help_opens_and_closes 8-help 30
closes_with_0 "$tools/close_window" "$window" "$program_pid"

# Nothing but the pictures written: Qt's save dialog left no history or
# folder of its own in the registry.
if wine reg query 'HKCU\Software\QtProject' >"$kept/registry.txt" 2>&1; then
  fail "the registry holds Qt's settings after a save: $(cat "$kept/registry.txt")"
fi
echo "no settings in the registry"
rm -rf "$kept"
