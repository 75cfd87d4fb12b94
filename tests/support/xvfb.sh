# shellcheck shell=bash
# A fresh X server for a test script, which sources this file:
#
#   . tests/support/xvfb.sh; start_xvfb
#
# starts Xvfb on a free display number, chosen by the server itself, exports
# DISPLAY and keeps the server's process id in xvfb. The server does not
# reset when its first client leaves (a search for a window, the
# accessibility bus launcher): a reset would refuse the next connection. The
# script ends the server itself. This file also gives what script.sh gives.

. "$(dirname "${BASH_SOURCE[0]}")/script.sh"

xvfb=""
# start_xvfb [XVFB_OPTION...]: the options replace the one screen of
# 1280 x 800 (such as two screens side by side: -screen 0 ... -screen 1 ...
# +xinerama).
start_xvfb() {
  local displayfd number screens=("$@")
  [ ${#screens[@]} -gt 0 ] || screens=(-screen 0 1280x800x24)
  exec {displayfd}<> <(:)
  Xvfb -displayfd "$displayfd" "${screens[@]}" -nolisten tcp -noreset >/dev/null 2>&1 &
  # shellcheck disable=SC2034 # the sourcing script ends the server
  xvfb=$!
  read -r -t 20 number <&"$displayfd" || fail "Xvfb did not start"
  exec {displayfd}>&-
  export DISPLAY=":$number"
}
