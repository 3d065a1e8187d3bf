#!/usr/bin/env bash
# Runs one replay script in a fresh game folder (the save files only) and checks the driver's exit status.
# Usage: run_replay.sh REPLAY_DRIVER GAME_TEMPLATE SCRIPT EXPECTED_STATUS [DRIVER_OPTION...]
# Save files a script starts from (a collection, decks, a profile) live in a folder beside it named
# like the script with ".data" instead of ".replay"; its files are copied into DATA/ first.
set -u
driver="$1" template="$2" script="$3" expected="$4"
shift 4
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/DATA" # the saves only: the pictures and sounds are read from the template
fixture="${script%.replay}.data"
[ -d "$fixture" ] && cp -r "$fixture/." "$folder/DATA/"
"$driver" --game-dir "$folder" --assets "$template" --seed 1 "$@" "$script"
status=$?
if [ "$status" -ne "$expected" ]; then
  echo "replay $(basename "$script"): exit status $status, expected $expected" >&2
  exit 1
fi
exit 0
