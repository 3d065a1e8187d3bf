# Sourced by the tests that play the real game in a virtual X display.
#
# in_display [--screen GEOMETRY] COMMAND [ARG...] runs the command under `xvfb-run -a` and returns the
# command's own exit status. xvfb-run's status cannot stand for it: its clean-up after the command
# sometimes fails when other displays come and go at the same moment ("problem while cleaning up
# temporary directory", status 5, 2 runs in 24 here), although the command ended as it should. When
# no display could be started at all, the status is 125.
in_display() {
  local server=()
  if [ "${1:-}" = "--screen" ]; then
    server=(-s "-screen 0 $2")
    shift 2
  fi
  local status_file status
  status_file="$(mktemp)"
  xvfb-run -a "${server[@]}" sh -c '"$@"; echo $? >"$0"' "$status_file" "$@"
  status="$(cat "$status_file" 2>/dev/null)"
  rm -f "$status_file"
  return "${status:-125}"
}
