#!/usr/bin/env bash
# Prepares the web build: installs Emscripten when missing, then builds the libraries the game links
# (SDL2, freetype, HarfBuzz, SDL2_ttf, SDL2_mixer with WAV and Ogg Vorbis, SDL2_image for saving PNG; all
# static, WebAssembly) from Debian's own source packages of the very versions the Linux build uses. Emscripten's
# own SDL2 ports are never used: they would download their sources.
#
# The libraries are compiled from fixed lists of files with emcc, as SDL2 ships a configuration header
# for Emscripten: running the libraries' configure checks through emcc would link one program per
# check, several seconds each. The prefix is built once per machine, outside the checkout
# (scripts/build_cache.sh: ${XDG_CACHE_HOME:-~/.cache}/luminous-card-quest/web-libs-HASH, keyed on the
# source versions, the Emscripten version and this script), so every clone reuses it; build-web/deps
# is a link to it, where cmake/web_libs.cmake looks.
# Usage: scripts/web_deps.sh
set -euo pipefail
# The whole script is one function, read before it runs, so editing it mid-run cannot upset the run.
main() {
cd "$(dirname "$0")/.."
local root
root="$(pwd)"
scripts/setup.sh packages web
. scripts/build_cache.sh
. scripts/debian_sources.sh

# The source packages, named by the -dev packages the Linux build links, at the installed versions.
local dev_packages=(libfreetype-dev libharfbuzz-dev libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev)
SOURCES=()
for pkg in "${dev_packages[@]}"; do
  SOURCES+=("$(dpkg-query -W -f='${source:Package}=${source:Version}' "$pkg")")
done
local key
key="$(printf '%s\n' "${SOURCES[@]}" "emscripten=$(dpkg-query -W -f='${Version}' emscripten)" \
  "nlohmann-json3-dev=$(dpkg-query -W -f='${Version}' nlohmann-json3-dev)" \
  "$(sha256sum scripts/web_deps.sh scripts/build_cache.sh scripts/debian_sources.sh | cut -c1-64)")"
build_cache web-libs "$key" build_libraries
mkdir -p build-web
# A link, so cmake/web_libs.cmake and a configured build tree keep one path whatever the key.
if [ "$(readlink build-web/deps 2>/dev/null || true)" != "$BUILD_CACHE_DIR" ]; then
  rm -rf build-web/deps
  ln -s "$BUILD_CACHE_DIR" build-web/deps
fi
}

# build_libraries PREFIX WORK: fetches the sources into WORK and installs the libraries into PREFIX.
build_libraries() {
local prefix="$1" work="$2"
echo "Building the web libraries into $prefix (once per machine; a few minutes)"
export NODE_PATH=/usr/share/nodejs # Debian's emcc finds its JavaScript modules there
fetch_debian_sources "$work" "${SOURCES[@]}"
local sdl ft hb ttf mixer image
sdl="$(debian_source_dir "$work" libsdl2)"
ft="$(debian_source_dir "$work" freetype)"
hb="$(debian_source_dir "$work" harfbuzz)"
ttf="$(debian_source_dir "$work" libsdl2-ttf)"
mixer="$(debian_source_dir "$work" libsdl2-mixer)"
image="$(debian_source_dir "$work" libsdl2-image)"

# The headers the game includes: SDL2's with its companions', as pkg-config's -I.../SDL2 gives them.
mkdir -p "$prefix/include/SDL2" "$prefix/lib"
cp "$sdl"/include/*.h "$ttf/SDL_ttf.h" "$mixer/include/SDL_mixer.h" "$image/SDL_image.h" "$prefix/include/SDL2/"
# nlohmann-json is headers only: the machine's own copy (the Linux build's), so no host folder is searched.
cp -r /usr/include/nlohmann "$prefix/include/"

# freetype with the modules a TrueType font needs; its module list replaces the default one.
mkdir -p "$work/ftconfig"
cat >"$work/ftconfig/ftmodule.h" <<'EOF'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
EOF

NINJA="$work/build.ninja"
cat >"$NINJA" <<'EOF'
rule cc
  command = emcc -O2 -w $flags -c $in -o $out
  description = $out
rule ar
  command = rm -f $out && emar rcs $out $in
  description = $out
EOF

library SDL2 "$sdl" "-I$sdl/include -DSDL_VIDEO_DRIVER_DUMMY=1" \
  src/*.c src/atomic/*.c src/audio/*.c src/cpuinfo/*.c src/dynapi/*.c src/events/*.c src/file/*.c \
  src/joystick/*.c src/haptic/*.c src/hidapi/*.c src/libm/*.c src/locale/*.c src/misc/*.c src/power/*.c \
  src/render/*.c src/render/*/*.c src/sensor/*.c src/stdlib/*.c src/thread/*.c src/timer/*.c \
  src/video/*.c src/video/yuv2rgb/*.c \
  src/audio/emscripten/*.c src/audio/disk/*.c src/audio/dummy/*.c src/video/emscripten/*.c \
  src/video/dummy/*.c src/joystick/emscripten/*.c src/haptic/dummy/*.c src/sensor/dummy/*.c \
  src/loadso/dlopen/*.c src/filesystem/emscripten/*.c src/locale/emscripten/*.c \
  src/misc/emscripten/*.c src/power/emscripten/*.c src/thread/generic/*.c src/timer/unix/*.c
library freetype "$ft" "-DFT2_BUILD_LIBRARY '-DFT_CONFIG_MODULES_H=<ftmodule.h>' -I$work/ftconfig -I$ft/include" \
  src/base/ftsystem.c src/base/ftinit.c src/base/ftdebug.c src/base/ftbase.c src/base/ftbbox.c \
  src/base/ftglyph.c src/base/ftbitmap.c src/base/ftstroke.c src/base/ftsynth.c src/base/ftmm.c \
  src/truetype/truetype.c src/sfnt/sfnt.c src/smooth/smooth.c src/autofit/autofit.c \
  src/psnames/psnames.c src/gzip/ftgzip.c
# HarfBuzz lays the texts out, as in Debian's SDL2_ttf: without it the glyphs stand a little apart from
# where the Linux build puts them. One file holds the whole library; the game runs one thread.
library harfbuzz "$hb" "-DHAVE_FREETYPE=1 -DHB_NO_MT -I$ft/include" src/harfbuzz.cc
library SDL2_ttf "$ttf" "-I$prefix/include/SDL2 -I$ft/include -I$hb/src -DTTF_USE_HARFBUZZ=1" SDL_ttf.c
# The sounds are WAV files; the web package carries them as Ogg Vorbis, read with SDL_mixer's stb_vorbis.
library SDL2_mixer "$mixer" "-I$prefix/include/SDL2 -I$mixer/src -I$mixer/src/codecs -DMUSIC_WAV -DMUSIC_OGG -DOGG_USE_STB" \
  src/*.c src/codecs/load_aiff.c src/codecs/load_voc.c src/codecs/mp3utils.c src/codecs/music_wav.c \
  src/codecs/music_ogg.c src/codecs/music_ogg_stb.c
library SDL2_image "$image" "-I$prefix/include/SDL2 -DSDL_IMAGE_SAVE_PNG=1 -DUSE_STBIMAGE" \
  IMG.c IMG_avif.c IMG_bmp.c IMG_gif.c IMG_jpg.c IMG_jxl.c IMG_lbm.c IMG_pcx.c IMG_png.c IMG_pnm.c \
  IMG_qoi.c IMG_svg.c IMG_tga.c IMG_tif.c IMG_webp.c IMG_xcf.c IMG_xpm.c IMG_xv.c
ninja -C "$work" -f "$NINJA" -j2 >"$work/build.log" 2>&1 || { tail -40 "$work/build.log"; return 1; }
echo "Web libraries ready in $prefix"
}

# library NAME SOURCE_DIR FLAGS FILE... adds the compile of each file (globs relative to SOURCE_DIR)
# and the archive PREFIX/lib/libNAME.a to the build file.
library() {
  local name="$1" dir="$2" flags="$3" objects=() file object
  shift 3
  for file in "$@"; do
    [ "${file#/}" = "$file" ] || continue
    for path in "$dir"/$file; do
      [ -f "$path" ] || { echo "web_deps: no file $dir/$file" >&2; return 1; }
      object="${path#"$dir"/}"
      object="$(esc "obj/$name/${object//\//_}.o")"
      printf 'build %s: cc %s\n  flags = %s\n' "$object" "$(esc "$path")" "$flags"
      objects+=("$object")
    done
  done >>"$NINJA"
  printf 'build %s: ar %s\n' "$(esc "$prefix/lib/lib$name.a")" "${objects[*]}" >>"$NINJA"
}

# A path as a Ninja build file writes it.
esc() {
  local s="${1//\$/\$\$}"
  s="${s// /\$ }"
  printf '%s' "${s//:/\$:}"
}

main "$@"
