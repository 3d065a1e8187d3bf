#!/usr/bin/env bash
# Runs the shop's replay scripts, one after the other, in one fresh game folder (the saves only), as a
# player who starts the game again: each script is a new run of the program on the save files the
# previous one left. The game's calendar stands at 2013-10-05, so a join date can be checked byte by
# byte. Save files the first script starts from live beside it in SCRIPT.data (copied into DATA/).
# Usage: run_shop_replay.sh REPLAY_DRIVER GAME_TEMPLATE SCRIPT [SCRIPT...]
set -u
driver="$1" template="$2"
shift 2
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/DATA" # the saves only: the pictures and sounds are read from the template
fixture="${1%.replay}.data"
[ -d "$fixture" ] && cp -r "$fixture/." "$folder/DATA/"
for script in "$@"; do
  if ! "$driver" --game-dir "$folder" --assets "$template" --seed 1 --date 2013-10-05 "$script"; then
    echo "replay $(basename "$script") failed" >&2
    exit 1
  fi
done
exit 0
