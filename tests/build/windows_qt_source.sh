#!/usr/bin/env bash
# The Windows Qt script's choice of source, with the system's package tools
# replaced by stubs: the version is the installed qt6-base-dev's; a version
# Debian no longer serves is named in one line with exit status 1; a second
# run waits for the first one's lock instead of clearing its folder.
# Usage: windows_qt_source.sh BUILD_QT_SH
set -uo pipefail
script=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# The stubs: the installed Qt is 6.4.2+dfsg-99; the archive serves -10 only.
mkdir "$work/bin"
cat > "$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
case "$*" in
  *qt6-base-dev*) echo "6.4.2+dfsg-99" ;;
  *) echo "12.2.0-14+deb12u1+25.2+b1" ;;
esac
STUB
cat > "$work/bin/apt-get" <<'STUB'
#!/bin/sh
case "$*" in
  *" update"*) exit 0 ;;
  *) echo "apt-get was asked for the source: $*" >&2; exit 100 ;;
esac
STUB
printf '#!/bin/sh\nprintf "Package: qt6-base\\nVersion: 6.4.2+dfsg-10\\n"\n' > "$work/bin/apt-cache"
chmod +x "$work/bin/"*
run() { env PATH="$work/bin:$PATH" PN_CACHE_DIR="$work/cache" "$@"; }

key=$(run bash "$script" --key)
case "$key" in
  qt-windows-6.4.2_dfsg-99-mingw12.2.0-14_deb12u1_25.2_b1-*) ;;
  *) fail "the key $key is not that of the installed Qt 6.4.2+dfsg-99" ;;
esac

run bash "$script" > "$work/out" 2> "$work/err"
status=$?
[ "$status" = 1 ] || fail "a source no longer served exits with $status, not 1"
grep -q "no longer serves the source of qt6-base 6.4.2+dfsg-99" "$work/err" \
  || fail "no line names the missing version: $(cat "$work/err")"
grep -q "apt-get was asked" "$work/err" && fail "apt-get source ran for a version that is not served"
[ -s "$work/out" ] && fail "a failed build printed a path: $(cat "$work/out")"

# A first run holds the lock: the second one waits and touches nothing.
mkdir -p "$work/cache/$key/qt"
echo building > "$work/cache/$key/marker"
(flock 9; sleep 5) 9> "$work/cache/$key.lock" &
holder=$!
sleep 1
run timeout 2 bash "$script" > /dev/null 2>&1
status=$?
[ "$status" = 124 ] || fail "a second run did not wait for the lock (status $status)"
[ -f "$work/cache/$key/marker" ] || fail "a second run cleared the first one's folder"
wait "$holder"
exit "$failed"
