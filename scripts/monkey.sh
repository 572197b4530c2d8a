#!/usr/bin/env bash
# A longer soak of the monkey test: N random commands on every registered
# scene (default 300), in both languages, subtitles on and off, under the
# sanitizer build, for each seed given (default 1 2 3).
#   scripts/monkey.sh [N] [SEED...]
# A failing run names its seed; its commands are the "monkey" lines of
# build/test/monkey/LANG.SUBS.SEED.jsonl.
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-300}
shift || true
seeds=("$@")
if [ ${#seeds[@]} -eq 0 ]; then
  seeds=(1 2 3)
fi
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DPB_SANITIZE=ON -DPB_WERROR=ON >/dev/null
cmake --build build/test -j4 --target picturebook-headless
mkdir -p build/test/monkey
failed=0
for seed in "${seeds[@]}"; do
  for lang in en bg; do
    for subs in off on; do
      out="build/test/monkey/$lang.$subs.$seed.jsonl"
      # The runner's watchdog catches a frame that hangs; this bounds the whole run.
      if ! timeout $((600 + events * 30)) build/test/app/picturebook-headless \
             --monkey "$events" --lang "$lang" --subs "$subs" --seed "$seed" --events "$out" \
             2> "$out.log"; then
        echo "monkey: FAILED --lang $lang --subs $subs --seed $seed (see $out.log)" >&2
        tail -n 5 "$out.log" >&2
        failed=1
      else
        echo "monkey: $events events a scene, --lang $lang --subs $subs --seed $seed: clean"
      fi
    done
  done
done
exit $failed
