#!/usr/bin/env bash
# Plays one long script twice, drawn and logic-only (--no-render), each in a fresh copy of the game
# folder; the game's state as JSON must be the same at the end.
# Usage: no_render_same_state.sh REPLAY_DRIVER GAME_TEMPLATE SCRIPT
set -u
driver="$1" template="$2" script="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for mode in drawn logic; do
  cp -r "$template" "$work/$mode"
  flag=""
  [ "$mode" = logic ] && flag="--no-render"
  sed "s/STATE_FILE/$mode.json/" "$script" >"$work/$mode.replay"
  (cd "$work" && "$driver" $flag --game-dir "$mode" --seed 3 "$mode.replay") || { echo "$mode run failed" >&2; exit 1; }
done
if ! cmp -s "$work/drawn.json" "$work/logic.json"; then
  echo "the logic-only run ended in another state:" >&2
  diff "$work/drawn.json" "$work/logic.json" | head -40 >&2
  exit 1
fi
