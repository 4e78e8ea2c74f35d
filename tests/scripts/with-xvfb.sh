#!/bin/sh
# Usage: with-xvfb.sh COMMAND [ARGS...]
# Runs COMMAND on a throwaway X server (Xvfb, 1400x900) with DISPLAY pointing at it and Qt on
# its xcb platform: real windows, real X input (xdotool), real window-system events. Xvfb picks
# a free display number itself (-displayfd); it is stopped by its PID afterwards, whatever
# COMMAND returns. Without Xvfb, COMMAND runs with PARLONIX_NO_X=1 (the tests then skip).
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "with-xvfb: Xvfb is not installed" >&2
  PARLONIX_NO_X=1 exec "$@"
fi
D=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp -noreset 3>"$D/display" 2>"$D/xvfb.log" &
XVFB_PID=$!
for i in $(seq 100); do [ -s "$D/display" ] && break; sleep 0.1; done
if [ ! -s "$D/display" ]; then
  echo "with-xvfb: Xvfb did not start" >&2; cat "$D/xvfb.log" >&2
  kill "$XVFB_PID" 2>/dev/null; rm -rf "$D"; exit 1
fi
export DISPLAY=":$(head -n 1 "$D/display")" QT_QPA_PLATFORM=xcb
# GTK dialogs (the native file dialog of the gtk3 platform theme) look for an accessibility bus.
export NO_AT_BRIDGE=1
"$@"
rc=$?
kill "$XVFB_PID" 2>/dev/null
wait "$XVFB_PID" 2>/dev/null
rm -rf "$D"
exit $rc
