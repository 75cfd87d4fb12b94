#!/usr/bin/env bash
# The installer as a school's administrator uses it: a silent install (/S)
# puts the program under the 64-bit Program Files with a Start-menu shortcut
# and an entry in the installed programs; the installed program starts with
# the window of the golden picture start.png and closes with exit code 0; the silent uninstall removes the program, the
# shortcut and the entry again.
#   installer.sh SETUP.exe HOST_TEST_TOOLS GOLDEN_FOLDER
set -euo pipefail
setup=$1
tools=$2
golden=$3
caption="P-N přechod"
. "$(dirname "$0")/wine_session.sh"
[ -f "$setup" ] || fail "no installer $setup (cpack makes it)"
start_wine_session

folder="$WINEPREFIX/drive_c/Program Files/$caption"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$caption"
shortcut="$menu/$caption.lnk"
entry='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\pn-prechod'

wine "$setup" /S
wineserver -w
[ -f "$folder/pn-prechod.exe" ] || fail "no $folder/pn-prechod.exe after the install: $(find "$WINEPREFIX/drive_c" -name 'pn-prechod*')"
[ -f "$shortcut" ] || fail "no Start-menu shortcut $shortcut: $(find "$WINEPREFIX/drive_c" -name '*.lnk')"
wine reg query "$entry" /v UninstallString >/dev/null 2>&1 || fail "no uninstall entry $entry"
echo "installed: the program, the shortcut and the uninstall entry"

# Wine's Windows speaks the host's locale, English in the C locale of a test;
# the lesson is the Czech window's.
wine "$folder/pn-prechod.exe" --language cs &
program_pid=$!
window=$(find_window 30 "$caption" "$program_pid") || fail "the installed program shows no window"
for _ in $(seq 1 50); do
  "$tools/window_shot" "$window" "$session/start.png" >/dev/null || fail "no screenshot"
  out=$("$tools/same_picture" "$session/start.png" "$session/start.diff.png" "$golden/start.png") && break
  sleep 0.2
done
[ -z "${out:-}" ] || fail "the installed program's window: $out"
closes_with_0 "$tools/close_window" "$window" "$program_pid"
echo "the installed program started and closed"

wine "$folder/Uninstall.exe" /S
wineserver -w
[ ! -e "$folder" ] || fail "the uninstall left $(find "$folder")"
[ ! -e "$shortcut" ] && [ ! -e "$menu" ] || fail "the uninstall left the Start-menu shortcut"
if wine reg query "$entry" >/dev/null 2>&1; then fail "the uninstall left the entry $entry"; fi
echo "uninstalled: the program, the shortcut and the entry are gone"
