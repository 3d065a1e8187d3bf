#!/usr/bin/env bash
# Times process start to the first presented title frame, headless through the replay driver, and
# reports the median of several runs and the peak memory (maximum resident set size).
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build="${1:-build}"
runs="${2:-15}"
script="$(mktemp)"
folder="$(mktemp -d)"
trap 'rm -rf "$script" "$folder"' EXIT
echo "frames 1" >"$script"
cp -r "$build/game/." "$folder/"
times=()
peak=0
for _ in $(seq "$runs"); do
  log="$(mktemp)"
  start=$(date +%s%N)
  /usr/bin/time -f "peak-kb %M" "$build/lcq-replay" --timing --game-dir "$folder" "$script" 2>"$log" >/dev/null
  first=$(sed -n 's/.*first frame presented at \([0-9]*\) ns/\1/p' "$log")
  rss=$(sed -n 's/^peak-kb \([0-9]*\)/\1/p' "$log")
  rm -f "$log"
  times+=($(( (first - start) / 1000000 )))
  [ "$rss" -gt "$peak" ] && peak="$rss"
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")
echo "start to first title frame: median ${median} ms over ${runs} runs; peak memory $(( peak / 1024 )) MB"
