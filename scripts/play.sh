#!/usr/bin/env bash
# Builds the game and plays it: in a window where a display exists, headless
# otherwise. Options go to the program (see its --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --speech
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DPB_TESTS=OFF
cmake --build build/release -j"$(nproc)"
# The placeholder content pack, made once, where the programs look for their
# content by default (build/release/app/content).
if [ ! -f build/release/app/content/.contentgen-complete ]; then
  build/release/tools/contentgen/contentgen --out build/release/app/content
fi
# A window where there is a display to show it on; the headless play-through
# otherwise, telling the story on the terminal (what happened, event by event,
# goes to build/release/play-through.jsonl).
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x build/release/app/picturebook ]; then
  exec build/release/app/picturebook "$@"
fi
exec build/release/app/picturebook-headless --play-through \
  --events build/release/play-through.jsonl "$@"
