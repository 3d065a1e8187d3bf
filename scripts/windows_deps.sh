#!/usr/bin/env bash
# Prepares the Windows cross build: installs the mingw-w64 cross compiler and Wine when missing, then
# builds the libraries the game links (freetype, SDL2, SDL2_ttf, SDL2_mixer, SDL2_image; all static)
# for x86_64-w64-mingw32 into a private prefix, from Debian's own source packages of the very versions
# the Linux build uses. The prefix is built once per machine, outside the checkout (scripts/build_cache.sh:
# ${XDG_CACHE_HOME:-~/.cache}/luminous-card-quest/windows-libs-HASH, keyed on the source versions and the
# checksums of this script and the toolchain file), so every clone reuses it; build-windows/deps is a
# link to it, where the toolchain file looks.
#
# The source packages come through a private apt configuration in the build's scratch folder: its
# deb-src entries are derived from the machine's own apt sources (the same archives, "Types: deb-src"),
# its lists and cache live there too, so no system file is edited.
# Usage: scripts/windows_deps.sh
set -euo pipefail
# The whole script is one function, read before it runs, so editing it mid-run cannot upset the run.
main() {
cd "$(dirname "$0")/.."
root="$(pwd)"
script="$root/scripts/windows_deps.sh"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
scripts/setup.sh packages windows
. scripts/build_cache.sh

# The source packages, named by the -dev packages the Linux build links, at the installed versions.
DEV_PACKAGES=(libfreetype-dev libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev nlohmann-json3-dev)
sources=()
for pkg in "${DEV_PACKAGES[@]}"; do
  sources+=("$(dpkg-query -W -f='${source:Package}=${source:Version}' "$pkg")")
done
key="$(printf '%s\n' "${sources[@]}" "$(sha256sum "$script" "$toolchain" "$root/scripts/build_cache.sh" | cut -c1-64)")"
build_cache windows-libs "$key" build_libraries
mkdir -p build-windows
# A link, so the toolchain file and a configured build tree keep one path whatever the key.
if [ "$(readlink build-windows/deps 2>/dev/null || true)" != "$BUILD_CACHE_DIR" ]; then
  rm -rf build-windows/deps
  ln -s "$BUILD_CACHE_DIR" build-windows/deps
fi
}

# build_libraries PREFIX WORK: fetches the sources into WORK and installs the libraries into PREFIX.
build_libraries() {
local prefix="$1" work="$2"
echo "Building the Windows libraries into $prefix (once per machine; a few minutes)"
# The private apt configuration: deb-src twins of the machine's Debian entries.
apt_dir="$work/apt"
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
APT=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
     -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")
apt-get "${APT[@]}" update -qq
cd "$work"
apt-get "${APT[@]}" source --download-only -qq "${sources[@]}" >/dev/null
for dsc in *.dsc; do
  dpkg-source --no-check -x "$dsc" >/dev/null
done
src_dir() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

build() { # build NAME SOURCE_DIR [CMAKE OPTIONS...]
  local name="$1" dir="$2"
  shift 2
  echo "  $name"
  cmake -S "$dir" -B "$work/build-$name" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DLCQ_WINDOWS_DEPS="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log" 2>&1 || { tail -30 "$work/$name.log"; return 1; }
  cmake --build "$work/build-$name" -j2 >>"$work/$name.log" 2>&1 || { tail -30 "$work/$name.log"; return 1; }
  cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 || { tail -30 "$work/$name.log"; return 1; }
}

build freetype "$(src_dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build sdl2 "$(src_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF
build sdl2_ttf "$(src_dir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
build sdl2_mixer "$(src_dir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
# With the stb backend PNG needs no libpng, but the installed package config still asks for it.
image_dir="$(src_dir libsdl2-image)"
sed -i 's/^if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED/' \
  "$image_dir/SDL2_imageConfig.cmake.in"
grep -q 'PNG AND NOT SDL2IMAGE_BACKEND_STB' "$image_dir/SDL2_imageConfig.cmake.in" ||
  { echo "SDL2_image's package config did not take the patch" >&2; exit 1; }
build sdl2_image "$image_dir" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_BACKEND_WIC=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
  -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
# nlohmann-json is headers only; a copy in the prefix keeps the host's /usr/include out of the build.
json_dir="$(src_dir nlohmann-json3)"
mkdir -p "$prefix/include"
cp -r "$json_dir/single_include/nlohmann" "$prefix/include/"

echo "Windows libraries ready in $prefix"
}
main "$@"
