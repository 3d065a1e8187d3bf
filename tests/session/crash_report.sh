#!/usr/bin/env bash
# The game's report after a failure, in a virtual display: a picture missing from the game folder ends
# the game with a report naming it; SIGSEGV and SIGABRT sent to the running game leave a report, and the
# signal still ends the program. Each report sits beside the session's recording and names the version,
# what happened, the scene and step, the game's last messages and the recording to send. With
# --no-record the failure leaves no recording behind.
# Usage: crash_report.sh GAME GAME_TEMPLATE
# Exits 77 (skipped) when xvfb-run is missing.
set -u
source "$(dirname "$0")/../support/in_display.sh"
game="$1" template="$2"
command -v xvfb-run >/dev/null || { echo "crash_report: xvfb-run is not installed" >&2; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "crash_report: $*" >&2; failed=1; }

# The report of the one session in FOLDER must hold each of the given texts.
check_report() {
  local folder="$1" what="$2"
  shift 2
  local report
  report=$(ls "$folder"/replays/*.crash.txt 2>/dev/null | head -1)
  [ -n "$report" ] || { fail "$what: no report"; return; }
  local name
  name=$(basename "$report" .crash.txt)
  [ -s "$folder/replays/$name.replay" ] || fail "$what: no recording beside the report"
  for text in "version: 1.0" "please send this report together with: replays/$name.replay" "scene: " "step: " \
    "the game's last messages:" "$@"; do
    grep -qF -- "$text" "$report" || { fail "$what: the report lacks \"$text\""; cat "$report" >&2; }
  done
}

# A picture the title needs is missing.
mkdir "$work/picture"
cp -r "$template/." "$work/picture/"
rm "$work/picture/DATA/bg01"
(cd "$work/picture" && in_display "$game" --game-dir . >/dev/null 2>&1)
[ $? -eq 1 ] || fail "missing picture: the game did not end with a failure"
check_report "$work/picture" "missing picture" "a picture failed to load" 'cannot load picture DATA\bg01'

# With --no-record the same failure leaves nothing in the game folder.
mkdir "$work/unrecorded"
cp -r "$template/." "$work/unrecorded/"
rm "$work/unrecorded/DATA/bg01"
(cd "$work/unrecorded" && in_display "$game" --game-dir . --no-record >/dev/null 2>&1)
[ $? -eq 1 ] || fail "--no-record: the game did not end with a failure"
[ -e "$work/unrecorded/replays" ] && fail "--no-record: the game recorded the session"

# Signals sent to the running game.
for signal in SEGV ABRT; do
  folder="$work/$signal"
  mkdir "$folder"
  cp -r "$template/." "$folder/"
  cat > "$folder/run.sh" <<INNER
"$game" --game-dir . &
pid=\$!
for _ in \$(seq 100); do grep -q '^frames' replays/*.replay 2>/dev/null && break; sleep 0.1; done
sleep 0.5
kill -$signal \$pid
wait \$pid
INNER
  (cd "$folder" && in_display bash run.sh >/dev/null 2>&1)
  status=$?
  [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "$signal: the game's exit status was $status"
  check_report "$folder" "$signal" "(signal $(kill -l "$signal"))" "scene: 1"
done
exit $failed
