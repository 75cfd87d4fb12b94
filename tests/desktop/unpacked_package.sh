#!/usr/bin/env bash
# Unpacks the Debian package into a temporary root as dpkg-deb -x does,
# checks its fields and files, and starts the unpacked program in Xvfb.
# Usage: unpacked_package.sh PACKAGE CLOSE_WINDOW ID VERSION
set -euo pipefail
package=$1
close_window=$2
id=$3
version=$4
here=$(dirname "$0")

fail() { echo "FAIL: $*" >&2; exit 1; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$package" "$root"

[ "$(dpkg-deb -f "$package" Package)" = pn-prechod ] || fail "package name $(dpkg-deb -f "$package" Package)"
[ "$(dpkg-deb -f "$package" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$package" Version)"
depends=$(dpkg-deb -f "$package" Depends)
for dependency in fonts-liberation2 fonts-dejavu-core qt6-wayland libqt6widgets6 libqt6gui6 libc6; do
  [[ ", $depends," == *", $dependency"[\ ,]* ]] || fail "Depends lacks $dependency: $depends"
done
[ -f "$root/usr/share/doc/pn-prechod/copyright" ] && grep -q "^License: Expat" "$root/usr/share/doc/pn-prechod/copyright" ||
  fail "no MIT (Expat) copyright file"

bash "$here/desktop_files.sh" "$root/usr" "$id" "$version"
bash "$here/../e2e/program_in_xvfb.sh" "$root/usr/bin/pn-prechod" "$close_window"
