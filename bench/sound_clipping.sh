#!/usr/bin/env bash
# Plays a whole battle in a real window on the real clock (xvfb-run) with SDL's disk audio driver, so
# that everything the mixer sends to the speakers lands in a file, and reports the share of the
# samples that reached full scale (clipped) at each game speed.
# Usage: bench/sound_clipping.sh [BUILD_DIR] [SCRIPT] [SPEEDS...]   (default: build, the whole battle, 1 4)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
script="${2:-tests/battle/whole_battle.replay}"
shift $(($# > 2 ? 2 : $#))
speeds=("$@")
[ ${#speeds[@]} -eq 0 ] && speeds=(1 4)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for speed in "${speeds[@]}"; do
  folder="$work/game$speed"
  cp -r "$build/game/." "$folder/"
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/out$speed.raw" \
    xvfb-run -a "$build/lcq-replay" --window --speed "$speed" --game-dir "$folder" "$script" >/dev/null
  python3 - "$work/out$speed.raw" "$speed" <<'EOF'
import array, sys
samples = array.array("h")
with open(sys.argv[1], "rb") as f:
    samples.frombytes(f.read())
clipped = sum(1 for s in samples if s >= 32767 or s <= -32768)
seconds = len(samples) / 2 / 44100
print(f"speed {sys.argv[2]}: {seconds:.1f} s of sound, {clipped} clipped samples of {len(samples)}"
      f" ({100.0 * clipped / max(1, len(samples)):.3f} %)")
EOF
done
