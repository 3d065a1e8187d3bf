#!/usr/bin/env bash
# The web build's tests. Builds the web game and its page (scripts/web_package.sh --site; the libraries
# once per machine) and lcq-replay.js, then:
# - plays a share of the replay scripts with lcq-replay.js under node, with the same expectations as
#   on Linux: the walkthrough, one whole battle, the shop's purchases with the bytes of their save files,
#   a first visit and the next start, a damaged deck file, and a script whose expectation fails;
# - serves the page on a loopback port and plays it in headless Chromium (tests/web/browser_test.js):
#   the title, the menu, a first visit's registration by clicks, the member after a reload, a save the
#   browser's storage refuses, a long press and a tap on a touch screen, each screen compared with the
#   Linux build's (tests/web/references.replay).
# Needs the Linux build (build/game, build/lcq-replay). Prints one line per test; exits non-zero on any
# failure.
# Usage: scripts/web_test.sh
set -euo pipefail
main() {
cd "$(dirname "$0")/.."
local root
root="$(pwd)"
scripts/web_package.sh --site build-web/site >/dev/null
[ -f build-web/site/lcq.wasm.gz ] || exit 1

# The browser's driver, from npm at the version package-lock.json names, once per machine.
. scripts/build_cache.sh
build_cache web-node-modules "$(sha256sum tests/web/package-lock.json | cut -c1-64) node $(node --version)" \
  install_node_modules
local node_modules="$BUILD_CACHE_DIR/node_modules"

# The page plays in Chromium at the browser's own pace, mostly waiting: it starts as soon as the page is
# there, beside the build of lcq-replay.js and the replays.
local browser_status start=$SECONDS
browser_status="$(mktemp)"
(if browser_test "$node_modules" >build-web/browser.log 2>&1; then echo 0; else echo 1; fi >"$browser_status") &
local browser_pid=$!
if ! cmake --build --preset web -j2 --target lcq-replay | { grep -v '^ninja: no work to do' || true; } ||
  [ ! -f build-web/game/lcq-replay.js ]; then
  wait "$browser_pid" || true
  exit 1
fi

export LCQ_WEB_REPLAY="$root/build-web/game/lcq-replay.js"
local driver="$root/tests/web/lcq-replay-node" game="$root/build/game" failed=0 passed=0
run() { # run NAME COMMAND...
  local name="$1" start=$SECONDS
  shift
  if "$@" >"build-web/$name.log" 2>&1; then
    passed=$((passed + 1))
    echo "web: $name passed ($((SECONDS - start)) s)"
  else
    failed=$((failed + 1))
    echo "web: $name FAILED; its output:" >&2
    tail -20 "build-web/$name.log" >&2
  fi
}
run walkthrough tests/shop/run_shop_replay.sh "$driver" "$game" tests/walkthrough/new_player.replay
run whole_battle tests/run_replay.sh "$driver" "$game" tests/battle/whole_battle.replay 0
run special_packs tests/shop/run_shop_replay.sh "$driver" "$game" tests/shop/special_packs.replay
run single_cards tests/shop/run_shop_replay.sh "$driver" "$game" tests/shop/single_cards.replay
run first_visit tests/shop/run_shop_replay.sh "$driver" "$game" tests/shop/first_visit.replay \
  tests/shop/first_visit.restart.replay
run damaged_deck tests/run_replay.sh "$driver" "$game" tests/flow/deck_choice.replay 0
# A script whose expectation fails must fail under node too, or the runs above would prove nothing.
run failing_script_fails tests/run_replay.sh "$driver" "$game" tests/frontend/replay_expect_fails.replay 1

wait "$browser_pid" || true
if [ "$(cat "$browser_status")" = 0 ]; then
  passed=$((passed + 1))
  echo "web: browser passed ($((SECONDS - start)) s, beside the replays and their build)"
else
  failed=$((failed + 1))
  echo "web: browser FAILED; its output:" >&2
  tail -20 build-web/browser.log >&2
fi
rm -f "$browser_status"
echo "web: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
}

# install_node_modules PREFIX WORK: the npm packages of tests/web/package-lock.json into PREFIX.
install_node_modules() {
  cp tests/web/package.json tests/web/package-lock.json "$1/"
  (cd "$1" && npm ci --no-audit --no-fund --ignore-scripts --loglevel=error)
}

# The screens the page must show, shot by the Linux build's replay driver, then the page in Chromium.
browser_test() {
  local node_modules="$1" reference game_copy
  reference="$(pwd)/build-web/reference"
  game_copy="$(mktemp -d)"
  rm -rf "$reference"
  mkdir -p "$reference"
  cp -r build/game/. "$game_copy/"
  (cd "$reference" && "$OLDPWD/build/lcq-replay" --game-dir "$game_copy" --seed 1 --date 2013-10-05 \
     "$OLDPWD/tests/web/references.replay") || { rm -rf "$game_copy"; return 1; }
  rm -rf "$game_copy"
  (cd build-web && NODE_PATH="$node_modules" node ../tests/web/browser_test.js site "$reference")
}

main "$@"
