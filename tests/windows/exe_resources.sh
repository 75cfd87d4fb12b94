#!/usr/bin/env bash
# The .exe as Windows sees it before it runs: a window program (no console),
# importing only DLLs that every Windows has, with the program icon at 16 to
# 256 px and version information naming the product "P-N přechod".
#   exe_resources.sh PROGRAM.exe VERSION
set -euo pipefail
program=$1
version=$2
. "$(dirname "$0")/../support/script.sh"

headers=$(x86_64-w64-mingw32-objdump -p "$program")
grep -q "^Subsystem.*(Windows GUI)" <<<"$headers" || fail "not a window program: $(grep ^Subsystem <<<"$headers")"

# The DLLs of Windows itself, and its API sets (api-ms-win-*); a MinGW or Qt
# DLL here would be missing on a school's computer.
system_dlls="advapi32 authz comdlg32 d2d1 d3d11 d3d9 dwmapi dwrite dxgi gdi32 imm32 kernel32 msvcrt
  netapi32 ole32 oleaut32 shcore shell32 shlwapi user32 userenv uxtheme version winmm ws2_32 wtsapi32"
while read -r dll; do
  name=$(tr '[:upper:]' '[:lower:]' <<<"${dll%.[dD][lL][lL]}")
  [[ $name == api-ms-win-* ]] || grep -qw -- "$name" <<<"$system_dlls" || fail "imports $dll, which is not part of Windows"
done < <(sed -n 's/^\s*DLL Name: //p' <<<"$headers")

icon=$(mktemp --suffix=.ico)
trap 'rm -f "$icon"' EXIT
wrestool --extract --type=14 --output="$icon" "$program"
sizes=$(icotool --list "$icon" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | paste -sd' ')
[ "$sizes" = "16 24 32 48 64 128 256" ] || fail "icon sizes: '$sizes'"

wrestool --extract --raw --type=16 "$program" | python3 -c '
import sys
text = sys.stdin.buffer.read().decode("utf-16-le", "replace")
fields = {}
for name in ("ProductName", "FileVersion", "ProductVersion", "OriginalFilename"):
    at = text.find(name + "\0")
    fields[name] = text[at + len(name):].lstrip("\0").split("\0", 1)[0] if at >= 0 else None
expected = {"ProductName": "P-N přechod", "FileVersion": sys.argv[1], "ProductVersion": sys.argv[1],
            "OriginalFilename": "pn-prechod.exe"}
wrong = {k: v for k, v in fields.items() if v != expected[k]}
if wrong:
    sys.exit("FAIL: version information " + repr(wrong) + ", expected " + repr(expected))
' "$version"
echo "a window program importing only Windows DLLs, icon at $sizes px, product \"P-N přechod\" $version"
