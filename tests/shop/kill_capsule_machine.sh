#!/usr/bin/env bash
# Turns the capsule machine over and over and kills the game (SIGKILL) at random moments, then
# starts it again on the same save files, many times. After every kill the save files, read as the
# next start reads them, must be whole, the owned cards must never decrease, the points must only go
# down two at a time, and every turn paid for must have been counted (a turn is kept whole or not at
# all). Finally the game must still play normally.
# Usage: kill_capsule_machine.sh REPLAY_DRIVER GAME_TEMPLATE SAVE_PROBE FIXTURE_BASE
set -u
driver="$1" template="$2" probe="$3" base="$4"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cp -r "$template/." "$folder/"
cp -r "$base.data/." "$folder/DATA/"

seed="${LCQ_KILL_SEED:-$(date +%s)}"
RANDOM=$seed
echo "kill test seed $seed (set LCQ_KILL_SEED to repeat it)"

# Title, hub, capsule machine hot spot, first series; then turn after turn.
turns="$folder/turns.replay"
{
  echo "frames 3"
  echo "click 400 400"
  echo "move 400 305"
  echo "frames 1"
  echo "click 400 305"
  echo "until scene 30"
  echo "until step 1"
  echo "move 90 260"
  echo "frames 1"
  echo "click 90 260"
  echo "until step 1"
  echo "move 140 250"
  echo "frames 1"
  echo "click 140 250"
  echo "until scene 36"
  for _ in $(seq 1 20); do # twenty turns a round: ten rounds cannot spend the fixture's 481
    echo "until step 1"
    echo "move 670 300"
    echo "frames 1"
    echo "click 670 300"
    echo "until step 4"
    echo "click 380 420"
    echo "until step 8"
    echo "click 380 300"
  done
} > "$turns"

read_probe() { "$probe" "$folder/DATA" | awk -v k="$1" '$1 == k { print $2 }'; }

# How long this machine takes from the start to the first turn of the handle, and to the twentieth (in
# throwaway copies), so the kills land among the first twenty turns however fast the build draws.
probe_ms() { # probe_ms LINES: the milliseconds the first LINES of the turns take
  rm -rf "$folder/probe"
  mkdir "$folder/probe"
  cp -r "$template/." "$folder/probe/"
  cp -r "$base.data/." "$folder/probe/DATA/"
  head -n "$1" "$turns" > "$folder/first.replay"
  local started
  started=$(date +%s%N)
  "$driver" --game-dir "$folder/probe" --seed 1 "$folder/first.replay" >/dev/null 2>&1
  echo $((($(date +%s%N) - started) / 1000000))
}
twentieth_turn_ms=$(probe_ms $((15 + 19 * 8 + 4)))
first_turn_ms=$(probe_ms 19)
echo "the first turn comes after $first_turn_ms ms, the twentieth after $twentieth_turn_ms ms"

start_points=$(read_probe points)
last_owned=$(read_probe owned)
last_points=$start_points

# A kill from a little before the first turn to the twentieth and last of the round's turns; however
# the machine's load changes between the probes and the rounds, the ten rounds spend at most 200 of the
# fixture's 481 turns and leave points for the three turns after them.
earliest_ms=$((first_turn_ms * 3 / 4))
window_ms=$((twentieth_turn_ms > earliest_ms ? twentieth_turn_ms - earliest_ms : 1))
for round in $(seq 1 10); do
  delay_ms=$((earliest_ms + RANDOM % (window_ms + 1)))
  "$driver" --game-dir "$folder" --seed "$round" "$turns" >/dev/null 2>&1 &
  pid=$!
  sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  whole=$(read_probe whole) owned=$(read_probe owned) points=$(read_probe points) drawn=$(read_probe drawn)
  paid=$(((start_points - points) / 2))
  echo "round $round: killed after ${delay_ms} ms: owned $owned, points $points, drawn $drawn"
  if [ "$whole" != 1 ]; then echo "a save file was left torn" >&2; exit 1; fi
  if [ "$owned" -lt "$last_owned" ]; then echo "owned cards went down from $last_owned to $owned" >&2; exit 1; fi
  if [ "$points" -gt "$last_points" ] || [ $(((start_points - points) % 2)) -ne 0 ]; then
    echo "points went from $last_points to $points" >&2; exit 1
  fi
  if [ "$drawn" -ne "$paid" ]; then
    echo "$paid turns paid but $drawn counted" >&2; exit 1
  fi
  last_owned=$owned last_points=$points
done
if [ "$last_points" -eq "$start_points" ]; then echo "no turn was ever paid: the kills came too early" >&2; exit 1; fi

# The game still plays on the same saves: three more turns to the end of the script.
head -n $((15 + 3 * 8)) "$turns" > "$folder/three.replay"
echo "until step 1" >> "$folder/three.replay"
echo "expect scene 36" >> "$folder/three.replay"
if ! "$driver" --game-dir "$folder" --seed 99 "$folder/three.replay"; then echo "the game no longer plays" >&2; exit 1; fi
points=$(read_probe points)
if [ "$points" -ne $((last_points - 6)) ]; then echo "three turns cost $((last_points - points)) points" >&2; exit 1; fi
exit 0
