#!/usr/bin/env bash
# `lcq --watch` in a virtual display: a session recorded by the game's recorder (inside the replay
# driver, from a member with points) is shown in the window to its end and must end on the scene and
# step it was recorded on; the game folder it is watched from keeps its save files untouched and gets
# no recording of its own; at --speed 4 it ends the same, and a pace the game lacks is refused. A
# recording whose end was changed must be reported as not played the same, and a file that is no
# recording is refused.
# Usage: watch_session.sh GAME REPLAY_DRIVER GAME_TEMPLATE SCRIPT SAVES_FOLDER
# Exits 77 (skipped) when xvfb-run is missing.
set -u
source "$(dirname "$0")/../support/in_display.sh"
game="$1" driver="$2" template="$3" script="$4" saves="$5"
command -v xvfb-run >/dev/null || { echo "watch_session: xvfb-run is not installed" >&2; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/recorded" "$work/player"
cp -r "$template/." "$work/recorded/"
cp -r "$saves/." "$work/recorded/DATA/"
cp -r "$template/." "$work/player/"
echo "a profile of the player's own" > "$work/player/DATA/pdata2"
"$driver" --game-dir "$work/recorded" --record-session "$work/session.replay" "$script" || exit 1

watch() { (cd "$work/player" && in_display "$game" --game-dir . --watch "$@" 2>&1); }
output=$(watch "$work/session.replay")
status=$?
echo "$output" | grep -v ALSA
[ "$status" -eq 0 ] || { echo "watch_session: the watch failed (status $status)" >&2; exit 1; }
echo "$output" | grep -q "as recorded" || { echo "watch_session: the watch did not end as recorded" >&2; exit 1; }
[ "$(cat "$work/player/DATA/pdata2")" = "a profile of the player's own" ] ||
  { echo "watch_session: the watch changed the player's save file" >&2; exit 1; }
for name in pdata0 pdata1 card0 card10 ddata0; do
  [ -e "$work/player/DATA/$name" ] && { echo "watch_session: the watch wrote DATA/$name" >&2; exit 1; }
done
[ -e "$work/player/replays" ] && { echo "watch_session: the watch recorded itself" >&2; exit 1; }

# At four times the pace the session plays the same to its end.
output=$(watch "$work/session.replay" --speed 4)
echo "$output" | grep -q "as recorded" || { echo "watch_session: the watch at --speed 4 did not end as recorded" >&2; exit 1; }
# A pace the game does not have, or --speed without --watch, is a bad command line.
for args in "--watch $work/session.replay --speed 3" "--speed 2"; do
  "$game" --game-dir "$work/player" $args >/dev/null 2>&1
  [ $? -eq 2 ] || { echo "watch_session: lcq $args was not refused" >&2; exit 1; }
done

# What is no recording is refused with the reason and exit status 1, before any window opens: an empty
# file, garbage, a folder, /dev/zero (never read), and a recording with a line damaged in its middle.
: >"$work/empty.replay"
printf 'PK\003\004 not a recording\n' >"$work/garbage.replay"
sed '0,/^frames/s//framframes/' "$work/session.replay" >"$work/torn.replay"
for bad in "$work/empty.replay:holds no frames" "$work/garbage.replay:no command" "$work/player:a folder" \
  "/dev/zero:not a file the game records" "$work/torn.replay:framframes"; do
  file="${bad%%:*}" reason="${bad#*:}"
  out=$( (cd "$work/player" && timeout 20 "$game" --game-dir . --watch "$file") 2>&1)
  status=$?
  [ "$status" -eq 1 ] || { echo "watch_session: $file: exit status $status, not 1" >&2; exit 1; }
  case "$out" in *"$reason"*) ;; *) echo "watch_session: $file: the reason is missing: $out" >&2; exit 1 ;; esac
done

sed -i 's/^expect step .*/expect step 99/' "$work/session.replay"
if watch "$work/session.replay" >/dev/null; then
  echo "watch_session: a recording that ended elsewhere was taken as played the same" >&2
  exit 1
fi
exit 0
