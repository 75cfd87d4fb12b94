#!/usr/bin/env bash
# The two Qt scripts' failures after the source, with the system's package
# tools and Qt's build replaced by stubs: each says what failed, never ends
# without a word. A series without a security patch is no failure: the
# Windows Qt goes on to its configure step (here failing, with its log's
# end); the WebAssembly Qt's failed install shows its log's end.
# Usage: qt_failures_named.sh WINDOWS_BUILD_QT_SH WEB_BUILD_QT_SH
set -uo pipefail
windows=$(realpath "$1")
web=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# The stubs: every version is served; the source unpacks into a folder with
# one packaging patch in its series and a configure step that fails where
# STUB_CONFIGURE_FAILS is set; cmake builds, and fails to install.
mkdir "$work/bin"
printf '#!/bin/sh\necho "6.8.2+dfsg-9"\n' > "$work/bin/dpkg-query"
printf '#!/bin/sh\nexit 0\n' > "$work/bin/apt-get"
printf '#!/bin/sh\nprintf "Package: qt6-base\\nVersion: 6.8.2+dfsg-9\\n"\n' > "$work/bin/apt-cache"
printf '#!/bin/sh\nexit 0\n' > "$work/bin/patch"
cat > "$work/bin/dpkg-source" <<'STUB'
#!/bin/sh
mkdir -p qt6-base-6.8.2+dfsg/debian/patches
echo "enable_skip_plugins.patch" > qt6-base-6.8.2+dfsg/debian/patches/series
touch qt6-base-6.8.2+dfsg/debian/patches/enable_skip_plugins.patch
cat > qt6-base-6.8.2+dfsg/configure <<'CONFIGURE'
#!/bin/sh
[ -z "${STUB_CONFIGURE_FAILS:-}" ] && exit 0
echo "configure: the last line of the log"
exit 1
CONFIGURE
chmod +x qt6-base-6.8.2+dfsg/configure
STUB
cat > "$work/bin/cmake" <<'STUB'
#!/bin/sh
case "$1" in
  --install) echo "CMake Error: cannot copy the last file"; exit 1 ;;
esac
STUB
chmod +x "$work/bin/"*

# expected words on standard error   script   environment
while IFS='|' read -r words script environment; do
  env PATH="$work/bin:$PATH" PN_CACHE_DIR="$work/cache" $environment bash "$script" > "$work/out" 2> "$work/err"
  status=$?
  [ "$status" = 1 ] || fail "$(basename "$(dirname "$script")"): status $status, not 1"
  [ -s "$work/out" ] && fail "$(basename "$(dirname "$script")"): a failed build printed a path"
  IFS=';' read -ra expected <<< "$words"
  for word in "${expected[@]}"; do
    grep -qF "$word" "$work/err" \
      || fail "$(basename "$(dirname "$script")"): no \"$word\" in what it said: $(cat "$work/err")"
  done
done <<END
no security patch;configure failed;the last line of the log|$windows|STUB_CONFIGURE_FAILS=1
install failed;cannot copy the last file|$web|
END
exit "$failed"
