#!/usr/bin/env bash
# Runs a program under a private virtual X display when Xvfb is installed;
# without it the program runs as is and the window tests skip themselves.
set -euo pipefail
if command -v xvfb-run >/dev/null 2>&1; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
fi
echo "xvfb-run not found: window tests will skip" >&2
unset DISPLAY WAYLAND_DISPLAY
export PB_NO_VIRTUAL_DISPLAY=1
exec "$@"
