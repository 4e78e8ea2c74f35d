#!/bin/sh
# Usage: with-xvfb.sh window-close-quits.sh PARLONIX_PROGRAM
# The program, started on an X server, quits when its window is destroyed from outside
# (xdotool windowclose: an XDestroyWindow, no close request). Exit 77 (skipped) without an X
# server or xdotool.
if [ -n "${PARLONIX_NO_X:-}" ] || ! command -v xdotool >/dev/null 2>&1; then
  echo "skipped: needs Xvfb and xdotool"; exit 77
fi
D=$(mktemp -d)
# No keyring and an identity provider that answers nothing: the app starts on the login screen
# at once and touches nothing of the user's.
HOME="$D" XDG_CONFIG_HOME="$D/config" XDG_DATA_HOME="$D/data" XDG_CACHE_HOME="$D/cache" \
  DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus \
  PARLONIX_SERVICE_ORIGIN=http://127.0.0.1:9 PARLONIX_IDP_ORIGIN=http://127.0.0.1:9 \
  "$1" >"$D/app.log" 2>&1 &
APP_PID=$!
WIN=$(timeout 60 xdotool search --sync --onlyvisible --pid "$APP_PID" 2>/dev/null | head -n 1)
if [ -z "$WIN" ]; then
  echo "the window never appeared"; cat "$D/app.log"; kill "$APP_PID" 2>/dev/null; rm -rf "$D"; exit 1
fi
xdotool windowclose "$WIN"
for i in $(seq 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$APP_PID" 2>/dev/null; then
  echo "still running 10 s after its window was destroyed"; cat "$D/app.log"
  kill "$APP_PID"; wait "$APP_PID" 2>/dev/null; rm -rf "$D"; exit 1
fi
wait "$APP_PID"
rc=$?
cat "$D/app.log"
rm -rf "$D"
echo "exited with $rc after its window was destroyed"
exit $rc
