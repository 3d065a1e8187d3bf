# Fetches and unpacks Debian source packages without touching the machine's apt configuration.
#
# Sourced by the scripts that build libraries for another target:
#   . scripts/debian_sources.sh
#   fetch_debian_sources WORK PACKAGE=VERSION...
# The packages are unpacked into WORK (one folder each, PACKAGE-UPSTREAM_VERSION). They come through a
# private apt configuration in WORK/apt whose deb-src entries are derived from the machine's own apt
# sources (the same archives, "Types: deb-src"); its lists and cache live there too.
# debian_source_dir WORK PACKAGE prints the folder a package was unpacked into.

fetch_debian_sources() {
  local work="$1"
  shift
  local apt_dir="$work/apt" codename file
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    # Keeps the deb822 stanzas of this release (their Suites name it), each made a source stanza.
    awk -v rel="$codename" 'BEGIN { RS = ""; ORS = "\n\n" }
         $0 ~ ("Suites:[^\n]*" rel) && $0 ~ /Types:[^\n]*deb/ {
           sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$file" >"$apt_dir/sources.list.d/$(basename "$file")"
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    grep -E "^deb[[:space:]].*[[:space:]]$codename([-/][^[:space:]]*)?[[:space:]]" "$file" |
      sed 's/^deb[[:space:]]/deb-src /' >"$apt_dir/sources.list.d/$(basename "$file" .list)-src.list" || true
  done
  local apt=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")
  apt-get "${apt[@]}" update -qq
  (
    cd "$work"
    apt-get "${apt[@]}" source --download-only -qq "$@" >/dev/null
    for dsc in *.dsc; do
      dpkg-source --no-check -x "$dsc" >/dev/null
    done
  )
}

debian_source_dir() {
  find "$1" -maxdepth 1 -type d -name "$2-[0-9]*" | head -1
}
