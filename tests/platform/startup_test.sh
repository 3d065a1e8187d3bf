#!/usr/bin/env bash
# The game program and ./play at start: no display (and the advice that fits how the game was started),
# a display that turns a connection away, a second game on one folder, SIGHUP, the wrong
# working folder, a missing or damaged picture, and ./play's game folder without HOME or with a relative
# XDG_DATA_HOME. Each case names itself when it fails.
# Usage: startup_test.sh GAME_PROGRAM GAME_TEMPLATE CHECKOUT
set -u
game="$1" template="$2" checkout="$3"
work="$(mktemp -d)"
first="" xvfb="" gatepid=""
cleanup() {
  [ -n "$first" ] && kill -KILL "$first" 2>/dev/null
  [ -n "$gatepid" ] && kill "$gatepid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
folder="$work/game"
cp -r "$template/." "$folder/"
cp "$game" "$folder/lcq"

# No display: the game says so and exits 1 instead of running unseen on SDL's off-screen driver.
out="$(cd "$folder" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
  timeout 30 ./lcq 2>&1)"
status=$?
[ "$status" -eq 1 ] || fail "no display: exit status $status, expected 1"
case "$out" in *"No display found"*) ;; *) fail "no display: the message is missing: $out" ;; esac
out="$(cd "$folder" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30 ./lcq --check-display 2>&1)"
status=$?
[ "$status" -eq 1 ] || fail "--check-display without a display: exit status $status, expected 1"
case "$out" in *"No display found"*) ;; *) fail "--check-display: the message is missing: $out" ;; esac
# A dead X server is no display either: one with no socket.
dead=4321
while [ -e "/tmp/.X11-unix/X$dead" ]; do dead=$((dead + 1)); done
out="$(cd "$folder" && env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:$dead timeout 30 ./lcq --check-display 2>&1)"
status=$?
[ "$status" -eq 1 ] || fail "--check-display on a dead display: exit status $status, expected 1"
# The build ./play made advises ./play; a game elsewhere does not. (The sanitizer build plays on the
# normal build's game folder and has none beside it, so it is no build ./play starts.)
if [ -d "$(dirname "$game")/game" ]; then
  out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30 "$game" --check-display 2>&1)"
  case "$out" in *"xvfb-run -a ./play"*) ;; *) fail "--check-display of ./play's build: advice: $out" ;; esac
fi
case "$(cd "$folder" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30 ./lcq --check-display 2>&1)" in
  *"./play"*) fail "--check-display outside the checkout speaks of ./play" ;;
esac
# A display that turns the first connection away, as a busy X server may: SDL falls through to its
# off-screen driver, and the game must ask for the display again rather than say there is none.
if command -v Xvfb >/dev/null && command -v python3 >/dev/null; then
  real=4400
  while [ -e "/tmp/.X11-unix/X$real" ] || [ -e "/tmp/.X$real-lock" ]; do real=$((real + 1)); done
  gate=$((real + 1))
  while [ -e "/tmp/.X11-unix/X$gate" ] || [ -e "/tmp/.X$gate-lock" ]; do gate=$((gate + 1)); done
  Xvfb ":$real" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  python3 "$(dirname "$0")/x_gate.py" "$gate" "$real" >"$work/gate.log" 2>&1 &
  gatepid=$!
  for _ in $(seq 100); do
    [ -S "/tmp/.X11-unix/X$real" ] && grep -q ready "$work/gate.log" && break
    sleep 0.1
  done
  out="$(cd "$folder" && env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=":$gate" timeout 30 ./lcq --check-display 2>&1)"
  status=$?
  [ "$status" -eq 0 ] || fail "a display that turned one connection away was not found (status $status): $out"
  case "$out" in *"opened on attempt 2"*) ;; *) fail "the display was not asked for again: $out" ;; esac
  kill "$gatepid" "$xvfb" 2>/dev/null
  wait "$gatepid" "$xvfb" 2>/dev/null
  gatepid="" xvfb=""
else
  echo "startup_test: Xvfb or python3 missing: the display retry is not checked" >&2
fi
# A driver asked for by name is the player's choice.
(cd "$folder" && SDL_VIDEODRIVER=dummy timeout 30 ./lcq --check-display) ||
  fail "--check-display with SDL_VIDEODRIVER=dummy refused"

# One game per folder: the second says so at once and leaves the folder alone. A pipe named lcq.lock
# neither hangs the first game nor lets the second in once it is deleted: the lock is the folder's own.
mkfifo "$folder/lcq.lock"
(cd "$folder" && exec env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./lcq >"$work/first.log" 2>&1) &
first=$!
for _ in $(seq 100); do
  grep -q "lcq" /proc/$first/cmdline 2>/dev/null && ls "$folder"/replays/*.replay >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 2 # the first game is at its title
grep -q '^frames' "$folder"/replays/*.replay 2>/dev/null || fail "lcq.lock a pipe: the first game did not start"
rm -f "$folder/lcq.lock"
before="$(cd "$folder" && find DATA SE -type f -exec md5sum {} + | sort)"
out="$(cd "$folder" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 30 ./lcq 2>&1)"
status=$?
[ "$status" -eq 1 ] || fail "second game: exit status $status, expected 1"
case "$out" in *"the game is already running from $folder"*) ;; *) fail "second game: message: $out" ;; esac
after="$(cd "$folder" && find DATA SE -type f -exec md5sum {} + | sort)"
[ "$before" = "$after" ] || fail "second game: the folder changed"

# SIGHUP ends the game as SIGTERM does: a clean exit, status 0.
kill -HUP "$first"
status=124
for _ in $(seq 100); do
  if ! kill -0 "$first" 2>/dev/null; then
    wait "$first"
    status=$?
    break
  fi
  sleep 0.1
done
first=""
[ "$status" -eq 0 ] || fail "SIGHUP: exit status $status, expected 0: $(cat "$work/first.log")"

# The wrong working folder: the first picture's error says where the game must run from.
mkdir "$work/elsewhere"
out="$(cd "$work/elsewhere" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 30 "$folder/lcq" 2>&1)"
status=$?
[ "$status" -eq 1 ] || fail "wrong folder: exit status $status, expected 1"
case "$out" in *"run the game from its game folder"*) ;; *) fail "wrong folder: message: $out" ;; esac
case "$out" in *"no display"*) fail "wrong folder: blames the display: $out" ;; esac

# A damaged picture is named as damaged.
printf 'BMxx' >"$folder/DATA/bg01"
out="$(cd "$folder" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 30 ./lcq 2>&1)"
case "$out" in *"bg01"*"damaged"*) ;; *) fail "damaged picture: message: $out" ;; esac
rm -f "$folder/DATA/bg01"
out="$(cd "$folder" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 30 ./lcq 2>&1)"
case "$out" in *"bg01"*"missing"*) ;; *) fail "missing picture: message: $out" ;; esac
cp "$template/DATA/bg01" "$folder/DATA/bg01"

# ./play's game folder: without HOME it says so; a relative XDG_DATA_HOME is ignored.
check_home() {
  (cd "$checkout" && . scripts/game_home.sh && game_home && echo "$GAME_HOME")
}
out="$(env -u HOME -u XDG_DATA_HOME bash -c "$(declare -f check_home); checkout='$checkout'; check_home" 2>&1)"
case "$out" in *"HOME is not set"*) ;; *) fail "no HOME: message: $out" ;; esac
out="$(env HOME=/home/player XDG_DATA_HOME=relative/data bash -c "$(declare -f check_home); checkout='$checkout'; check_home" 2>&1)"
[ "$out" = "/home/player/.local/share/luminous-card-quest" ] || fail "relative XDG_DATA_HOME: $out"
out="$(env HOME=/home/player XDG_DATA_HOME=/srv/data bash -c "$(declare -f check_home); checkout='$checkout'; check_home" 2>&1)"
[ "$out" = "/srv/data/luminous-card-quest" ] || fail "absolute XDG_DATA_HOME: $out"
# ./play itself stops before building when HOME is missing.
out="$(cd "$checkout" && env -u HOME -u XDG_DATA_HOME timeout 30 ./play 2>&1)"
status=$?
[ "$status" -eq 1 ] || fail "./play without HOME: exit status $status, expected 1"
case "$out" in *"HOME is not set"*) ;; *) fail "./play without HOME: message: $out" ;; esac

[ "$failures" -eq 0 ]
