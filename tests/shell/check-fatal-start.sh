#!/usr/bin/env bash
# Without a display the app cannot be built: it must say so on stderr and abort.
set -uo pipefail
binary="$1"
err=$(env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$(mktemp -d)" "$binary" 2>&1 >/dev/null)
status=$?
if [ "$status" -ne 134 ]; then echo "expected SIGABRT (134), got $status; stderr: $err"; exit 1; fi
case "$err" in
  *"error while running the application: "*) echo "ok: $err" ;;
  *) echo "unexpected stderr: $err"; exit 1 ;;
esac
