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

. "$(dirname "$0")/../support/script.sh"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$package" "$root"

[ "$(dpkg-deb -f "$package" Package)" = pn-prechod ] || fail "package name $(dpkg-deb -f "$package" Package)"
[ "$(dpkg-deb -f "$package" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$package" Version)"
depends=$(dpkg-deb -f "$package" Depends)
for dependency in qt6-wayland libqt6widgets6 libqt6gui6 libc6; do
  [[ ", $depends," == *", $dependency"[\ ,]* ]] || fail "Depends lacks $dependency: $depends"
done
# The program carries its fonts: it needs no font package.
if [[ "$depends" == *fonts-* ]]; then fail "Depends names a font package: $depends"; fi
docs=$root/usr/share/doc/pn-prechod
for licence in Expat OFL-1.1 Bitstream-Vera; do
  grep -q "^License: $licence\$" "$docs/copyright" || fail "the copyright file lacks the $licence licence"
done
grep -q "SIL OPEN FONT LICENSE Version 1.1" "$docs/LICENSE.Liberation" || fail "no licence of the Liberation faces"
grep -q "Bitstream Vera" "$docs/LICENSE.DejaVu" || fail "no licence of the DejaVu faces"

bash "$here/desktop_files.sh" "$root/usr" "$id" "$version"
bash "$here/../e2e/program_in_xvfb.sh" "$root/usr/bin/pn-prechod" "$close_window"
