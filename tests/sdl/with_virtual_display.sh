#!/usr/bin/env bash
# Runs a program under a private virtual X display when Xvfb is installed;
# without it the program runs as is and the window tests skip themselves.
# Xvfb picks a free display itself and says which once it listens: guessing a
# free number races with other virtual displays started at the same moment,
# and the loser's program ends up on a server that goes away under it.
set -euo pipefail
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb not found: window tests will skip" >&2
  unset DISPLAY WAYLAND_DISPLAY
  export PB_NO_VIRTUAL_DISPLAY=1
  exec "$@"
fi
ready=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$ready" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$ready"' EXIT
for _ in $(seq 300); do
  [ -s "$ready" ] && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
display=$(tr -dc '0-9' <"$ready")
[ -n "$display" ] || { echo "Xvfb did not say its display" >&2; exit 1; }
unset WAYLAND_DISPLAY
DISPLAY=":$display" "$@"
