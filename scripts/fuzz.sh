#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (ASan and UBSan on) and runs
# each for a bounded time, starting from its committed seed corpus.
#   scripts/fuzz.sh [SECONDS_EACH] [TARGET...]     (default: 60 s, every target)
# New inputs gather under build/fuzz/corpus/TARGET, crashes under
# build/fuzz/crashes; copy a crash into tests/fuzz/corpus/TARGET once mended,
# so the test command keeps checking it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(json wav preferences clip_lengths script utf8)
fi
if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh needs clang++ with libFuzzer (Debian's clang package)" >&2
  exit 2
fi
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DPB_SANITIZE=ON -DPB_FUZZ=ON >/dev/null
cmake --build build/fuzz -j4 --target "${targets[@]/#/pb_fuzz_}"
mkdir -p build/fuzz/crashes
failed=()
for t in "${targets[@]}"; do
  mkdir -p "build/fuzz/corpus/$t"
  echo "== $t: ${seconds} s"
  if ! build/fuzz/tests/fuzz/pb_fuzz_"$t" -max_total_time="$seconds" -timeout=10 \
         -rss_limit_mb=2048 -print_final_stats=1 \
         -artifact_prefix="build/fuzz/crashes/$t-" \
         "build/fuzz/corpus/$t" "tests/fuzz/corpus/$t" 2>&1 | tail -n 12; then
    failed+=("$t")
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: crashes in ${failed[*]} (see build/fuzz/crashes)" >&2
  exit 1
fi
echo "fuzz: every target ran ${seconds} s clean"
