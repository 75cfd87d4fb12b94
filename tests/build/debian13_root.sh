#!/usr/bin/env bash
# The Debian 13 root's script, with mmdebstrap and the package tools replaced
# by stubs that print on standard output as the real ones do: the script
# prints the root's path and nothing else, however much setup.sh and
# mmdebstrap print; a failed making prints no path and leaves no root taken
# for whole, so the next run makes it again; a made root is reused at once.
# Usage: debian13_root.sh BUILD_ROOT_SH
set -uo pipefail
script=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# The stubs: no package is installed, apt-get installs by printing, and
# mmdebstrap writes a small root as its tar file, or fails where
# STUB_FAIL is set. Each call of mmdebstrap is counted.
mkdir "$work/bin" "$work/made"
cat > "$work/bin/apt-cache" <<'STUB'
#!/bin/sh
case "$1" in
  depends) echo "  Depends: clang-19" ;;
  policy) echo "  Candidate: 1:2.1.5-3" ;;
esac
STUB
printf '#!/bin/sh\nexit 1\n' > "$work/bin/dpkg-query"
printf '#!/bin/sh\necho "apt-get $*: Reading package lists..."\n' > "$work/bin/apt-get"
printf '#!/bin/sh\nexec "$@"\n' > "$work/bin/sudo"
cat > "$work/bin/mmdebstrap" <<STUB
#!/bin/sh
echo call >> "$work/mmdebstrap.calls"
echo "\$*" > "$work/mmdebstrap.args"
echo "I: mmdebstrap on standard output"
[ -n "\${STUB_FAIL:-}" ] && exit 1
for argument; do
  case "\$argument" in
    *.tar) tar -cf "\$argument" -C "$work/made" . ;;
  esac
done
STUB
chmod +x "$work/bin/"*
mkdir -p "$work/made/etc"
echo trixie > "$work/made/etc/debian_version"
ln -s /run/systemd/resolve/stub-resolv.conf "$work/made/etc/resolv.conf"
run() { env PATH="$work/bin:$PATH" PN_CACHE_DIR="$work/cache" "$@"; }
calls() { cat "$work/mmdebstrap.calls" 2>/dev/null | wc -l; }

# 1. A failed making: no path, and no complete root.
run env STUB_FAIL=1 bash "$script" > "$work/out" 2> "$work/err"
status=$?
[ "$status" != 0 ] || fail "a failed mmdebstrap gives status 0"
[ -s "$work/out" ] && fail "a failed making printed: $(cat "$work/out")"
grep -q "mmdebstrap failed" "$work/err" || fail "no word on the failure: $(cat "$work/err")"
[ -z "$(find "$work/cache" -name complete)" ] || fail "a failed making left a complete mark"

# 2. The making: one line, the root's path, and the root.
run bash "$script" > "$work/out" 2> "$work/err"
status=$?
[ "$status" = 0 ] || fail "the making ends with status $status: $(tail -n 5 "$work/err")"
[ "$(wc -l < "$work/out")" = 1 ] || fail "more than the path on standard output: $(cat "$work/out")"
root=$(cat "$work/out")
case "$root" in
  "$work/cache/debian13-root-"*/root) ;;
  *) fail "the path $root is not a root in the cache" ;;
esac
[ "$(cat "$root/etc/debian_version" 2>/dev/null)" = trixie ] || fail "the root is not mmdebstrap's"
[ -d "$root/dev" ] && [ -f "$root/etc/resolv.conf" ] && [ ! -L "$root/etc/resolv.conf" ] \
  || fail "the root has no place for /dev or for the name servers"
[ "$(calls)" = 2 ] || fail "the failed making's root was taken for whole ($(calls) calls of mmdebstrap)"
grep -q -- "--mode=unshare" "$work/mmdebstrap.args" || fail "mmdebstrap does not run in its user namespace"
grep -q "upload setup.sh" "$work/mmdebstrap.args" || fail "setup.sh does not go into the root"

# 3. Made once: the next run prints the same path and makes nothing.
run bash "$script" > "$work/out" 2>/dev/null
[ "$(cat "$work/out")" = "$root" ] || fail "the second run printed: $(cat "$work/out")"
[ "$(calls)" = 2 ] || fail "the second run made the root again"
exit "$failed"
