#!/usr/bin/env bash
# Builds Release with the benchmarks and prints the frame figures, one line
# each, ratios first. The machine may be shared: compare medians and ratios
# of runs made close together, not absolute times.
#   scripts/bench.sh [BUILD_DIR]   (default build/bench)
set -euo pipefail
cd "$(dirname "$0")/.."
# The full content pack, spoken voices included, as a player has it.
scripts/setup.sh --speech
build="${1:-build/bench}"
jobs="${PB_JOBS:-4}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DPB_BENCH=ON -DPB_TESTS=OFF >/dev/null
cmake --build "$build" -j"$jobs" --target pb_bench pb_scene_bench contentgen \
  $(cmake --build "$build" --target help | grep -oE 'pb_(sdl|window)_bench' | sort -u) >/dev/null
# The placeholder content pack, where the benchmarks look for it.
pack="$build/bench/content"
if [ ! -f "$pack/.contentgen-complete" ]; then
  "$build/tools/contentgen/contentgen" --out "$pack" >/dev/null
fi

out=$(mktemp)
trap 'rm -f "$out"' EXIT

# Window figures under a virtual display when there is none.
window() {
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    "$@"
  else
    tests/sdl/with_virtual_display.sh "$@"
  fi
}
{
  if [ -x "$build/bench/pb_sdl_bench" ]; then window "$build/bench/pb_sdl_bench" 100; fi
  "$build/bench/pb_scene_bench" | grep -E "^(scene|Level1|Level2) |game time|busiest|scene load|memory"
  "$build/bench/pb_bench" --benchmark_filter='Colliders' --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true 2>/dev/null |
    awk '$1 ~ /_median$/ {
           n = split($1, a, "/"); sub(/_median$/, "", a[n]);
           per = ($3 == "ns" ? 0.001 : ($3 == "ms" ? 1000 : 1));
           printf "%s, %s colliders, depth %s: %.3f us a collider, %.1f us a frame\n",
                  a[1], a[2], a[3], $2 * per / a[2], $2 * per }'
  if [ -x "$build/bench/pb_window_bench" ]; then window "$build/bench/pb_window_bench"; fi
} >"$out"
# Ratios first.
grep ' / ' "$out" || true
grep -v ' / ' "$out" || true
