#!/usr/bin/env bash
# The real game in a virtual display (Xvfb), played by xdotool through a short session from a member
# with the starter deck and 10 points: the title, the shop, a turn of the capsule machine, the practice
# stand, the deck and stage choice and the first clicks of a battle, then Left Shift + F4. The game
# records the session into replays/; the replay driver then plays the recording in a fresh copy of the
# game folder: it must end on the scene and step the game ended on (the recording checks them) with
# every save file the same, byte for byte, and the session must have changed the save files. The
# window's class and icon are checked with xprop where it is installed.
# Usage: real_game_session.sh GAME REPLAY_DRIVER GAME_TEMPLATE SAVES_FOLDER [KEEP_FOLDER]
# With KEEP_FOLDER the recording (and, where ImageMagick's import is installed, window shots) are kept.
# Exits 77 (skipped) when xvfb-run or xdotool is missing.
set -u
source "$(dirname "$0")/../support/in_display.sh"
game="$1" driver="$2" template="$3" saves="$4" shots="${5:-}"
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "real_game_session: $tool is not installed" >&2; exit 77; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/played" "$work/replayed"
cp -r "$template/." "$work/played/"
cp -r "$template/." "$work/replayed/"
cp -r "$saves/." "$work/played/DATA/"

cat > "$work/session.sh" <<'INNER'
# Runs inside the virtual display: starts the game, plays the session by the mouse and the keyboard.
set -u
game="$1" shots="$2"
"$game" --game-dir . &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -1)
[ -n "$wid" ] || { echo "real_game_session: the game's window did not appear" >&2; kill "$pid"; exit 1; }
# The window's class is the one the desktop entry names (StartupWMClass), and it carries the game's icon.
if command -v xprop >/dev/null; then
  xprop -id "$wid" WM_CLASS | grep -q '= "org.luminouscardquest.LuminousCardQuest", "org.luminouscardquest.LuminousCardQuest"$' ||
    { echo "real_game_session: the window's class: $(xprop -id "$wid" WM_CLASS)" >&2; kill "$pid"; exit 1; }
  xprop -id "$wid" _NET_WM_ICON | grep -q "Icon (64 x 64)" ||
    { echo "real_game_session: the window has no icon: $(xprop -id "$wid" _NET_WM_ICON | head -1)" >&2; kill "$pid"; exit 1; }
fi
n=0
shot() { [ -n "$shots" ] && command -v import >/dev/null && import -window "$wid" "$shots/$(printf %02d $n)-$1.png"; n=$((n + 1)); }
# A player's click: the pointer moves, then the button is held for a few frames.
click() {
  xdotool mousemove --window "$wid" "$1" "$2"; sleep 0.15
  xdotool mousedown "${4:-1}"; sleep 0.12; xdotool mouseup "${4:-1}"; sleep "${3:-0.6}"
}
sleep 2
click 400 400 1          # the title's menu
click 400 305 3          # into the shop
shot hub
click 90 260 2           # the capsule machines
click 140 250 2          # series 1
shot series
click 670 300 4          # a turn of the machine
click 380 420 4          # the capsule opens
shot card
click 380 300 2          # the card is taken
click 100 440 2          # back to the shop
shot back
click 700 370 1.5        # the practice stand
click 234 230 1.5        # yes
click 400 300 3          # the match starts: the deck choice
click 120 140 1.5        # the starter deck
click 234 440 3          # used: the stage choice
xdotool mousemove --window "$wid" 384 160; sleep 0.5
click 384 160 6          # the park at dusk: the battle
shot battle
click 461 450 1.5        # preparation: hand cards onto the field
click 161 450 1.5
shot prepared
xdotool windowfocus --sync "$wid"
xdotool keydown Shift_L; sleep 0.1; xdotool keydown F4; sleep 0.3; xdotool keyup F4; xdotool keyup Shift_L
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$pid" 2>/dev/null; then echo "real_game_session: Left Shift + F4 did not end the game" >&2; kill "$pid"; exit 1; fi
wait "$pid"
INNER

(cd "$work/played" && in_display --screen 1024x768x24 bash "$work/session.sh" "$game" "$shots") || {
  echo "real_game_session: the game's session failed" >&2
  exit 1
}
recording=$(ls "$work/played/replays/"*.replay 2>/dev/null | head -1)
[ -n "$recording" ] || { echo "real_game_session: the game left no recording" >&2; exit 1; }
[ -n "$shots" ] && cp "$recording" "$shots/session.replay" && cp -r "${recording%.replay}.data" "$shots/"
grep -q '^press left' "$recording" || { echo "real_game_session: no click was recorded" >&2; exit 1; }
if ! "$driver" --game-dir "$work/replayed" "$recording"; then
  echo "real_game_session: the recording did not replay to the scene and step the game ended on" >&2
  exit 1
fi
status=0 changed=0
for name in sys0 pdata0 pdata1 pdata2 card10 savet ddata0 ddata1 ddata2 ddata3 ddata4 ddata5 ddata6 ddata7 \
  ddata8 card0 card1 card2 card3 card4 card5 card6 card7 card8 card9; do
  a="$work/played/DATA/$name" b="$work/replayed/DATA/$name" s="$saves/$name"
  if [ -e "$a" ] && [ -e "$b" ]; then
    cmp -s "$a" "$b" || { echo "real_game_session: DATA/$name differs" >&2; status=1; }
  elif [ -e "$a" ] || [ -e "$b" ]; then
    echo "real_game_session: DATA/$name exists after only one of the runs" >&2
    status=1
  fi
  { [ -e "$a" ] && [ -e "$s" ] && cmp -s "$a" "$s"; } || { [ ! -e "$a" ] && [ ! -e "$s" ]; } || changed=1
done
[ "$changed" -eq 1 ] || { echo "real_game_session: the session changed no save file" >&2; status=1; }
tail -n 3 "$recording" | grep -q "^expect step" || { echo "real_game_session: the recording has no end" >&2; status=1; }
exit $status
