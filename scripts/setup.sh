#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need (only those missing) and configures and
# builds one CMake preset. Usage: scripts/setup.sh PRESET [TARGET...]; scripts/setup.sh packages
# [SET...] only installs, with each SET ("windows", "web") that build's packages too: one apt call for
# all, so a fresh machine pays apt's update, its dependency resolution and the packages' triggers once.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  cmake ninja-build g++ pkg-config ccache
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  fonts-ipafont-gothic nlohmann-json3-dev
  libgtest-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth xdotool x11-utils
  desktop-file-utils appstream dpkg-dev file
  gettext jq python3
)
# The Windows build: the mingw-w64 cross compiler, Wine to run its tests, and freetype, whose source
# version the Windows libraries are built from.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine64 wine libfreetype-dev)
# The web build: Emscripten, node to run its programs and npm for the browser tests' driver, Chromium
# to play the page in, oggenc for the page's sounds. Debian's npm is only installed when no npm is
# there (a newer node may bring one).
WEB_PACKAGES=(emscripten nodejs chromium vorbis-tools)
command -v npm >/dev/null 2>&1 || WEB_PACKAGES+=(npm)

install_missing() {
  local missing=()
  for pkg in "${PACKAGES[@]}"; do
    # A package whose triggers wait (another install in the background just added a compiler for
    # ccache or a desktop entry for desktop-file-utils) is installed all the same.
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null |
      grep -Eq "^install ok (installed|triggers-pending|triggers-awaited)$" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  # While ./test installs the Windows and web packages in the background, another install waits for
  # apt's lock instead of failing.
  local wait_lock=(-o DPkg::Lock::Timeout=900)
  $sudo apt-get "${wait_lock[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get "${wait_lock[@]}" install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
}

if [ "${1:-}" = "packages" ]; then
  shift
  for extra in "$@"; do
    case "$extra" in
      windows) PACKAGES+=("${WINDOWS_PACKAGES[@]}") ;;
      web) PACKAGES+=("${WEB_PACKAGES[@]}") ;;
      *) echo "scripts/setup.sh packages: unknown set $extra" >&2; exit 2 ;;
    esac
  done
  install_missing
  exit 0
fi
install_missing
preset="${1:-game}"
shift || true
cmake --preset "$preset" >/dev/null
if [ $# -gt 0 ]; then
  for target in "$@"; do cmake --build --preset "$preset" -j2 --target "$target"; done
else
  cmake --build --preset "$preset" -j2
fi
