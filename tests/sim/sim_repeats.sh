#!/usr/bin/env bash
# Runs the battle simulator twice with one seed, each in a fresh copy of the game folder: both runs must
# end without a broken invariant and print the same table.
# Usage: sim_repeats.sh SIM GAME_TEMPLATE BATTLES
set -u
sim="$1" template="$2" battles="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for run in 1 2; do
  cp -r "$template" "$work/game$run"
  (cd "$work" && "$sim" --game-dir "game$run" --seed 11 --battles "$battles" >"table$run" 2>"log$run") || {
    echo "lcq-sim run $run failed:" >&2
    cat "$work/log$run" >&2
    cat "$work"/sim-repro.replay >&2 2>/dev/null
    exit 1
  }
done
if ! cmp -s "$work/table1" "$work/table2"; then
  echo "the same seed gave two different tables:" >&2
  diff "$work/table1" "$work/table2" >&2
  exit 1
fi
grep -q "^ *all *$battles " "$work/table1" || { echo "the table does not count $battles battles:" >&2; cat "$work/table1" >&2; exit 1; }
cat "$work/table1"
