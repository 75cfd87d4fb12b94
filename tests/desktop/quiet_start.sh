#!/usr/bin/env bash
# Starts the program in Xvfb under strace, where no D-Bus session bus runs,
# closes it, and checks from the trace that the start and the close ran no
# other program, created no process and opened no file for writing.
# Usage: quiet_start.sh PROGRAM CLOSE_WINDOW QT_VERSION
set -euo pipefail
program=$1
close_window=$2
qt_version=$3

. "$(dirname "$0")/../support/script.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trace=$work/trace
cat >"$work/traced-program" <<END
#!/bin/sh
exec strace -f -qq -o "$trace" -e trace=%process,open,openat,openat2,creat,mkdir,mkdirat "$program"
END
chmod +x "$work/traced-program"
# A runtime folder as the desktop gives one: only its user may enter it, or
# Qt refuses it and makes one of its own in the temporary folder.
mkdir -m 0700 "$work/runtime"
env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$work/runtime" \
  bash "$(dirname "$0")/../e2e/program_in_xvfb.sh" "$work/traced-program" "$close_window"

[ "$(grep -c 'execve(' "$trace")" -eq 1 ] && grep -q "execve(\"$program\"" "$trace" ||
  fail "programs run: $(grep 'execve(' "$trace")"
if grep -E ' v?fork\(' "$trace"; then fail "the program forked"; fi
if grep -E ' clone3?\(' "$trace" | grep -v CLONE_THREAD; then fail "the program created a process"; fi
if grep -E ' (open|openat|openat2)\(.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND)' "$trace"; then
  fail "the program opened a file for writing"
fi
if grep -E ' creat\(| mkdir(at)?\(.*= 0$' "$trace"; then fail "the program created a file or folder"; fi
echo "one program, threads only, nothing opened for writing"

# Where the desktop gives no runtime folder, Qt 6.4's check whether it runs
# in a Flatpak sandbox makes one: runtime-<user> in the temporary folder, for
# its user only. That folder is the only thing created. From Qt 6.8 on the
# check looks for /.flatpak-info instead, and nothing is created.
mkdir -m 0700 "$work/tmp"
env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" \
  bash "$(dirname "$0")/../e2e/program_in_xvfb.sh" "$work/traced-program" "$close_window"
if grep -E ' (open|openat|openat2)\(.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND)' "$trace"; then
  fail "the program opened a file for writing without a runtime folder"
fi
created=$(grep -E ' creat\(| mkdir(at)?\(.*= 0$' "$trace" || true)
if [ "$(printf '%s\n' 6.8 "$qt_version" | sort -V | head -n1)" = 6.8 ]; then
  [ -z "$created" ] || fail "created without a runtime folder under Qt $qt_version: $created"
  echo "without a runtime folder: nothing created"
else
  runtime=$work/tmp/runtime-$(id -un)
  [ "$created" != "" ] && ! grep -v "\"$runtime\"" <<<"$created" || fail "created without a runtime folder: $created"
  [ "$(stat -c %a "$runtime")" = 700 ] || fail "$runtime has the mode $(stat -c %a "$runtime")"
  echo "without a runtime folder: only $runtime created, mode 0700"
fi
