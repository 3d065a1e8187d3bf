#!/usr/bin/env bash
# The Windows build's tests: cross-builds lcq.exe and lcq-replay.exe (the libraries once, cached in
# build-windows/deps) and plays a share of the replay scripts with lcq-replay.exe under Wine, with the
# same expectations as on Linux: the walkthrough, one whole battle, the shop's purchases with the bytes
# of their save files, a first visit and the next start, and a damaged deck file. Needs the Linux build's
# game folder (build/game) and its icons (build/packaging/icons: lcq.exe's icon). Prints one line per
# script; exits non-zero on any failure.
# Usage: scripts/windows_test.sh
set -euo pipefail
main() {
cd "$(dirname "$0")/.."
local root
root="$(pwd)"
scripts/windows_deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows -j2 --target lcq lcq-replay | grep -v '^ninja: no work to do' || true
[ -f build-windows/game/lcq-replay.exe ] && [ -f build-windows/game/lcq.exe ] || exit 1

. tests/windows/wine_env.sh
export LCQ_WINDOWS_REPLAY="$root/build-windows/game/lcq-replay.exe"
# One Wine server for the whole run: each start of a program then costs about a second, not ten.
mkdir -p "$WINEPREFIX"
wineserver -p </dev/null >/dev/null 2>&1 || { echo "wine: cannot start wineserver" >&2; exit 1; }
trap 'wineserver -k 2>/dev/null || true' EXIT
wineboot -i >/dev/null 2>&1 || true

local driver="$root/tests/windows/lcq-replay-wine" game="$root/build/game" failed=0 passed=0
run() { # run NAME COMMAND...
  local name="$1" start=$SECONDS
  shift
  if "$@" >"build-windows/$name.log" 2>&1; then
    passed=$((passed + 1))
    echo "wine: $name passed ($((SECONDS - start)) s)"
  else
    failed=$((failed + 1))
    echo "wine: $name FAILED; its output:" >&2
    tail -20 "build-windows/$name.log" >&2
  fi
}
run walkthrough tests/shop/run_shop_replay.sh "$driver" "$game" tests/walkthrough/new_player.replay
run whole_battle tests/run_replay.sh "$driver" "$game" tests/battle/whole_battle.replay 0
run special_packs tests/shop/run_shop_replay.sh "$driver" "$game" tests/shop/special_packs.replay
run single_cards tests/shop/run_shop_replay.sh "$driver" "$game" tests/shop/single_cards.replay
run first_visit tests/shop/run_shop_replay.sh "$driver" "$game" tests/shop/first_visit.replay \
  tests/shop/first_visit.restart.replay
run damaged_deck tests/run_replay.sh "$driver" "$game" tests/flow/deck_choice.replay 0
# A script whose expectation fails must fail under Wine too, or the runs above would prove nothing.
run failing_script_fails tests/run_replay.sh "$driver" "$game" tests/frontend/replay_expect_fails.replay 1
echo "wine: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
}
main "$@"
