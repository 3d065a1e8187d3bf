#!/usr/bin/env bash
# A whole battle played at the normal pace, at four times (--speed 4, the speed in the settings'
# file, the fast-forward key held) and twice as fast must end in the same state: the pace changes
# only the wall clock, never the frames, the waits in the game's time or the random draws.
# Usage: pace_test.sh REPLAY_DRIVER GAME_TEMPLATE BATTLE_SCRIPT
set -u
driver="$1" template="$2" battle="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# play NAME OPTIONS PREFIX [SETTINGS]: the battle after the PREFIX commands, with SETTINGS as the
# comfort settings' file; its end state in NAME.json
play() {
  local name="$1" options="$2" prefix="$3" settings="${4:-}"
  mkdir "$work/$name"
  cp -r "$template/." "$work/$name/"
  [ -n "$settings" ] && printf '%b' "$settings" > "$work/$name/comfort.txt"
  { printf '%b' "$prefix"; cat "$battle"; echo "state $work/$name.json"; } > "$work/$name.replay"
  # shellcheck disable=SC2086
  if ! "$driver" --game-dir "$work/$name" --seed 1 --no-render $options "$work/$name.replay"; then
    echo "pace_test: the battle failed at $name" >&2
    exit 1
  fi
}

play normal "" ""
play speed4 "--speed 4" ""
play speed2 "--speed 2" ""
play setting4 "" "" "speed=4\r\nhints=0\r\n"
play key4 "" "press space\n"

failed=0
millis=$(jq .millis "$work/normal.json")
wall=$(jq .wallMillis "$work/normal.json")
if [ "$wall" != "$millis" ]; then
  echo "pace_test: at the normal pace the wall clock ($wall ms) is not the game's ($millis ms)" >&2
  failed=1
fi
jq -S 'del(.wallMillis, .settings)' "$work/normal.json" > "$work/normal.cmp"
for name in speed4 speed2 setting4 key4; do
  jq -S 'del(.wallMillis, .settings)' "$work/$name.json" > "$work/$name.cmp"
  if ! cmp -s "$work/normal.cmp" "$work/$name.cmp"; then
    echo "pace_test: $name ends in another state than the normal pace:" >&2
    diff "$work/normal.cmp" "$work/$name.cmp" | head -20 >&2
    failed=1
  fi
  scale=4
  [ "$name" = speed2 ] && scale=2
  w=$(jq .wallMillis "$work/$name.json")
  # Each frame and wait rounds its share of the wall clock down by under a millisecond in all.
  if [ $((w * scale)) -gt "$millis" ] || [ $((w * scale)) -lt $((millis * 99 / 100)) ]; then
    echo "pace_test: $name took $w ms of wall clock for $millis ms of the game's time, not 1/$scale" >&2
    failed=1
  fi
done
[ "$(jq .settings.speed "$work/setting4.json")" = 4 ] || { echo "pace_test: the setting was not kept" >&2; failed=1; }
exit $failed
