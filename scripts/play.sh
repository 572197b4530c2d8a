#!/usr/bin/env bash
# Builds the game and plays it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DPB_TESTS=OFF
cmake --build build/release -j"$(nproc)"
exec build/release/app/picturebook-headless --play-through "$@"
