#!/usr/bin/env bash
# Plays SCRIPT through the replay driver with the game's own session recorder between the game and
# the platform (seed 7, today's date), then replays the recording in a second fresh copy of the game
# folder that holds no save files (seed 1): the recording's header must bring back the seed, the date
# and the save files it started from, and its input the same game: the replay ends on the recorded
# scene and step (the recording checks them itself) and every save file is byte for byte the same.
# Usage: record_and_replay.sh REPLAY_DRIVER GAME_TEMPLATE SCRIPT [SAVES_FOLDER]
set -u
driver="$1" template="$2" script="$3" saves="${4:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/played" "$work/replayed"
cp -r "$template/." "$work/played/"
cp -r "$template/." "$work/replayed/"
[ -n "$saves" ] && cp -r "$saves/." "$work/played/DATA/"
if ! "$driver" --game-dir "$work/played" --seed 7 --record-session "$work/session.replay" "$script"; then
  echo "record_and_replay: the script failed while recorded" >&2
  exit 1
fi
grep -qE '^(press left|pad press a)$' "$work/session.replay" || { echo "record_and_replay: no click was recorded" >&2; exit 1; }
# A visit by the pad is recorded as the pad's own buttons and sticks, never as the mouse they stand for.
if grep -q '^pad ' "$script"; then
  grep -q '^pad axis righty' "$work/session.replay" || { echo "record_and_replay: the right stick was not recorded" >&2; exit 1; }
  if grep -qE '^(press|release) (left|right)$' "$work/session.replay"; then
    echo "record_and_replay: the pad's A or B was recorded as the mouse" >&2
    exit 1
  fi
fi
if ! "$driver" --game-dir "$work/replayed" --seed 1 "$work/session.replay"; then
  echo "record_and_replay: the recording did not replay to the same scene and step" >&2
  exit 1
fi
status=0
for name in sys0 pdata0 pdata1 pdata2 card10 savet ddata0 ddata1 ddata2 ddata3 ddata4 ddata5 ddata6 ddata7 \
  ddata8 card0 card1 card2 card3 card4 card5 card6 card7 card8 card9; do
  a="$work/played/DATA/$name" b="$work/replayed/DATA/$name"
  if [ -e "$a" ] && [ -e "$b" ]; then
    cmp -s "$a" "$b" || { echo "record_and_replay: DATA/$name differs" >&2; status=1; }
  elif [ -e "$a" ] || [ -e "$b" ]; then
    echo "record_and_replay: DATA/$name exists after only one of the runs" >&2
    status=1
  fi
done
exit $status
