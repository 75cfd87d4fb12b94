#!/usr/bin/env bash
# Checks what a desktop finds of the program under an install prefix (such as
# /usr): the program, its menu entry, its icon at every size of the icon
# theme, its AppStream metainfo and its manual page, each valid.
# Usage: desktop_files.sh PREFIX ID VERSION
set -euo pipefail
prefix=$1
id=$2
version=$3

. "$(dirname "$0")/../support/script.sh"

program=$prefix/bin/pn-prechod
[ -x "$program" ] || fail "no program $program"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version) || fail "$program --version failed"
[ "$answer" = "pn-prechod $version" ] || fail "$program --version says '$answer'"

entry=$prefix/share/applications/$id.desktop
[ -f "$entry" ] || fail "no desktop entry $entry"
report=$(desktop-file-validate "$entry") || fail "desktop-file-validate: $report"
if grep -E '(error|warning):' <<<"$report"; then fail "desktop-file-validate reports the lines above"; fi
for line in "Name=P-N junction" "Name[cs]=P-N přechod" "Categories=Education;Science;Physics;" \
            "Icon=$id" "Exec=pn-prechod"; do
  grep -qxF "$line" "$entry" || fail "the desktop entry lacks '$line'"
done
for key in "Comment" "Comment\[cs\]" "Keywords"; do
  grep -qE "^$key=." "$entry" || fail "the desktop entry lacks $key"
done

# A PNG's width and height are the big-endian numbers at bytes 16 and 20.
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$icon" ] || fail "no icon $icon"
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ] || fail "$icon is $width x $height"
done

metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo $metainfo"
validate=(appstreamcli validate --no-net)
# AppStream 1.0 warns where no homepage is named (0.16 has no such check). The
# program has none yet: the check says so as a note until the metainfo can
# name one.
if [[ $(appstreamcli --version) != *"version: 0."* ]]; then
  validate+=(--override=url-homepage-missing=info)
fi
"${validate[@]}" "$metainfo" >/dev/null || fail "appstreamcli: $("${validate[@]}" "$metainfo")"
for text in "<id>$id</id>" "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
            "<project_license>MIT</project_license>" "<release version=\"$version\""; do
  grep -qF "$text" "$metainfo" || fail "the metainfo lacks $text"
done

manual=$(ls "$prefix"/share/man/man1/pn-prechod.1* 2>/dev/null) || fail "no manual page"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manual" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man reports: $warnings"
echo "program, menu entry, icons, metainfo and manual page under $prefix are in order"
