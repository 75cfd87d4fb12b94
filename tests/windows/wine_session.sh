# shellcheck shell=bash
# A Windows desktop for one test, sourced by the tests under Wine:
#
#   . wine_session.sh; start_wine_session
#
# gives a fresh X server (Xvfb) with a window manager (openbox, without which
# Wine waits on every close), and a fresh Wine prefix in a folder of its own,
# all ended and removed when the test's shell exits. The host's fonts are
# hidden from Wine: fontconfig is given a configuration without a single font
# folder, and the prefix has no fonts in its Fonts folder, so no face of the
# program's (Liberation, DejaVu) can come from anywhere but the program.
#
# Sets: session (the folder), DISPLAY, WINEPREFIX, LC_ALL; fail MESSAGE ends the
# test.

. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
session=""
openbox_pid=""
end_wine_session() {
  [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null || true
  [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  [ -n "$session" ] && rm -rf "$session"
}

start_wine_session() {
  trap end_wine_session EXIT
  session=$(mktemp -d)
  # One locale for Wine whatever the test's own: UTF-8's, in which Wine
  # keeps the Czech letters of the captions (in the C locale it writes them
  # as question marks, and no window of the program is found by its caption).
  export LC_ALL=C.UTF-8
  unset LANGUAGE

  start_xvfb

  cat > "$session/fonts.conf" <<'EOF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><cachedir>FONT_CACHE</cachedir></fontconfig>
EOF
  sed -i "s|FONT_CACHE|$session/fontconfig|" "$session/fonts.conf"
  export FONTCONFIG_FILE="$session/fonts.conf"
  [ -z "$(fc-list)" ] || fail "fontconfig still lists fonts: $(fc-list | head -n 3)"

  HOME="$session" XDG_CONFIG_HOME="$session/config" openbox --sm-disable >/dev/null 2>&1 &
  openbox_pid=$!

  export WINEPREFIX="$session/prefix" WINEDEBUG=-all WINEARCH=win64
  # No Mono or Gecko install dialogs: the program needs neither.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  wineboot --init >"$session/wineboot.log" 2>&1 || fail "wineboot failed: $(cat "$session/wineboot.log")"
  wineserver -w
  local fonts
  fonts=$(find "$WINEPREFIX/drive_c/windows/Fonts" -type f 2>/dev/null || true)
  [ -z "$fonts" ] || fail "the Wine prefix has fonts of its own: $fonts"
}
