#!/usr/bin/env bash
# Runs the include check of cmake/ForbidIncludes.cmake on a folder holding one
# include at a time, and checks which it stops: a header of model/ named from
# the project root or relative to the folder, but not another folder's.
# Usage: forbid_includes.sh FORBID_INCLUDES_CMAKE
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
# expected  include
while read -r expected include; do
  printf '#include %s\n' "$include" >"$work/File.cpp"
  actual=allowed
  cmake -DFOLDER="$work" -DPREFIX=model/ -P "$script" >/dev/null 2>&1 || actual=stopped
  if [ "$actual" != "$expected" ]; then
    echo "FAIL: #include $include is $actual, expected $expected" >&2
    failed=1
  fi
done <<'END'
stopped "model/Bias.h"
stopped <model/Bias.h>
stopped "../model/Bias.h"
stopped "../../model/Bias.h"
allowed "toolkit/Canvas.h"
allowed "assets/model/Picture.h"
allowed <QImage>
END
exit "$failed"
