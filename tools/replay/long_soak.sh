#!/usr/bin/env bash
# The long random-play soak: each seed plays ACTIONS random actions over every screen in its own fresh
# copy of the game folder, starting from the rich member's save files of tests/soak (points, wp,
# several decks, a tournament under way), logic only. Stops at the first seed that fails and leaves
# its folder for a look.
# Usage: tools/replay/long_soak.sh [FIRST_SEED] [SEEDS] [ACTIONS]   (defaults 101 8 20000)
set -euo pipefail
cd "$(dirname "$0")/../.."
first="${1:-101}" seeds="${2:-8}" actions="${3:-20000}"
[ -x build/lcq-replay ] || { echo "build the game first (./test or cmake --build build)" >&2; exit 2; }
for ((seed = first; seed < first + seeds; ++seed)); do
  folder="$(mktemp -d)"
  cp -r build/game/. "$folder/"
  cp -r tests/soak/soak_rich.data/. "$folder/DATA/"
  printf 'soak %d %d\nexpect running true\n' "$seed" "$actions" >"$folder/soak.replay"
  start=$SECONDS
  if ! build/lcq-replay --no-render --game-dir "$folder" --seed "$seed" "$folder/soak.replay"; then
    echo "seed $seed failed; its game folder is $folder" >&2
    exit 1
  fi
  echo "seed $seed: passed in $((SECONDS - start)) s"
  rm -rf "$folder"
done
