#!/usr/bin/env bash
# Makes the Debian package from the build folder with cpack, into an output
# folder of its own, and checks its name.
# Usage: make_package.sh BUILD_FOLDER OUTPUT_FOLDER VERSION
set -euo pipefail
build=$1
output=$2
version=$3
rm -rf "$output"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$output" >"$output.log" 2>&1 || {
  cat "$output.log" >&2
  echo "FAIL: cpack failed" >&2
  exit 1
}
package=$output/pn-prechod_${version}_$(dpkg --print-architecture).deb
[ -f "$package" ] || { echo "FAIL: no $package" >&2; exit 1; }
echo "made $package"
