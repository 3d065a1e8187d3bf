# Libraries built for another target (Windows, the web) are built once per machine and kept outside
# the checkout, so every clone and every CI run on the machine reuses them.
#
# Sourced by the scripts that build such libraries:
#   . scripts/build_cache.sh
#   build_cache NAME KEY BUILD_FUNCTION
# KEY is any text that names what goes into the build (the source packages and their versions, the
# checksums of the scripts and toolchain files that drive it). The folder for NAME and KEY is
#   ${XDG_CACHE_HOME:-~/.cache}/luminous-card-quest/NAME-HASH      (HASH: from KEY)
# When it is complete, build_cache only sets BUILD_CACHE_DIR to it. Otherwise it calls
# BUILD_FUNCTION PREFIX WORK: install into PREFIX (the final folder, so paths written into installed
# files stay true) and use WORK, an empty scratch folder removed afterwards, for sources and build
# trees. The folder counts as complete only once BUILD_FUNCTION returns success; a failed or
# interrupted build is started again from nothing by the next run. Runs that need the same folder at
# the same time wait for the one that builds it (a lock beside it). After a new build, the folders of
# NAME that no run has used for 30 days are removed.
# Without an absolute XDG_CACHE_HOME or a HOME, the cache lives in the checkout's build-cache/.

build_cache_root() {
  local base=""
  case "${XDG_CACHE_HOME:-}" in
    /*) base="$XDG_CACHE_HOME" ;;
    *) [ -n "${HOME:-}" ] && base="$HOME/.cache" ;;
  esac
  if [ -n "$base" ]; then
    printf '%s/luminous-card-quest\n' "$base"
  else
    printf '%s/build-cache\n' "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  fi
}

build_cache() {
  local name="$1" key="$2" build_fn="$3" root hash dir
  root="$(build_cache_root)"
  hash="$(printf '%s' "$key" | sha256sum | cut -c1-16)"
  dir="$root/$name-$hash"
  BUILD_CACHE_DIR="$dir"
  if [ -f "$dir/.complete" ]; then
    touch "$dir/.complete"
    return 0
  fi
  mkdir -p "$root"
  # The lock is held by a subshell on its own descriptor, so it is let go however the build ends.
  (
    flock 9
    [ -f "$dir/.complete" ] && exit 0
    rm -rf "$dir" "$dir.work"
    mkdir -p "$dir" "$dir.work"
    printf '%s\n' "$key" >"$dir/.key"
    "$build_fn" "$dir" "$dir.work" || exit 1
    rm -rf "$dir.work"
    touch "$dir/.complete"
    # Folders of the same name that no run has used for 30 days (each use touches .complete).
    find "$root" -mindepth 2 -maxdepth 2 -path "$root/$name-*/.complete" -mtime +30 -printf '%h\n' |
      while read -r old; do
        [ "$old" != "$dir" ] && rm -rf "$old" "$old.work" "$old.lock"
      done
    exit 0
  ) 9>"$dir.lock"
}
