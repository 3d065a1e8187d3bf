#!/usr/bin/env bash
# Builds the web game and lays out the folder any static web host serves as it is:
# dist/luminous-card-quest-VERSION-web/ and its zip. The folder holds the page (index.html, page.js),
# the program (lcq.js and lcq.wasm.gz), the game's pictures, sounds and translations with the fonts in
# one package (game-data.js and game.data.gz; the sounds as Ogg Vorbis), IPA Gothic's licence and
# README.txt. The pictures, sounds and translations come from the Linux build's game folder (build/game).
# Usage: scripts/web_package.sh           the folder and the zip (./package web runs this)
#        scripts/web_package.sh --site DIR the folder alone, in DIR (the browser tests serve it)
set -euo pipefail
main() {
cd "$(dirname "$0")/.."
local site="" zip=1
if [ "${1:-}" = "--site" ]; then
  site="${2:?usage: scripts/web_package.sh [--site DIR]}"
  zip=0
fi
scripts/setup.sh game game_folder
scripts/web_deps.sh
cmake --preset web >/dev/null
cmake --build --preset web -j2 --target lcq | { grep -v '^ninja: no work to do' || true; }
export NODE_PATH=/usr/share/nodejs

local version name
version="$(cat build/game/VERSION)"
name="luminous-card-quest-$version-web"
[ -n "$site" ] || site="dist/$name"
rm -rf "$site"
mkdir -p "$site"
pack_data
cp "$data_dir/game-data.js" "$data_dir/game.data.gz" "$site/"
cp build-web/game/lcq.js "$site/"
gzip -9 -n -c build-web/game/lcq.wasm >"$site/lcq.wasm.gz"
cp packaging/web/index.html packaging/web/page.js "$site/"
scripts/font_licence.sh "$site/IPA_Font_License_Agreement_v1.0.txt"
sed "s/@PROJECT_VERSION@/$version/" packaging/web/README.txt.in >"$site/README.txt"

# What a player's browser fetches: every file but the documents.
local bytes
bytes="$(cd "$site" && cat index.html page.js lcq.js lcq.wasm.gz game-data.js game.data.gz | wc -c)"
echo "web: $site, $((bytes / 1000)) kB to download"
if [ "$zip" -eq 1 ]; then
  rm -f "dist/$name.zip"
  (cd dist && cmake -E tar cf "$name.zip" --format=zip "$name")
  echo "dist/$name.zip"
fi
}

# pack_data: the game's data package, build-web/data/game-data.js and game.data.gz. It is made once per
# machine for each content of the Linux build's game folder, the fonts, this script and the encoder
# (scripts/build_cache.sh), so a second clone copies it instead of encoding and packing it again. The
# package's tree is the browser's file system: the game's data at /game (the pictures, the sounds, the
# translations), the fonts (IPA Gothic, and IPA P Gothic for English) where the game looks for them on
# Debian.
fonts=/usr/share/fonts/opentype/ipafont-gothic
# The package's loader names the folder it was packed in, so it is packed here on every machine.
data_dir=build-web/data
pack_data() {
  local key
  key="$({ (cd build/game && find . -type f -print0 | sort -z | xargs -0 sha256sum)
           sha256sum scripts/web_package.sh "$fonts/ipag.ttf" "$fonts/ipagp.ttf"
           oggenc --version; } | sha256sum | cut -c1-64)"
  [ -f "$data_dir/game.data.gz" ] && [ "$(cat "$data_dir/.key" 2>/dev/null)" = "$key" ] && return 0
  . scripts/build_cache.sh
  build_cache web-data "$key" make_data_package
  rm -rf "$data_dir"
  mkdir -p "$data_dir"
  cp "$BUILD_CACHE_DIR/game-data.js" "$BUILD_CACHE_DIR/game.data.gz" "$data_dir/"
  printf '%s\n' "$key" >"$data_dir/.key"
}

# make_data_package PREFIX WORK: packs the game folder into $data_dir, then keeps the two files in PREFIX.
make_data_package() {
  local prefix="$1" stage=build-web/stage entry
  rm -rf "$data_dir"
  mkdir -p "$data_dir" "$stage/game/SE"
  find "$stage/game" -mindepth 1 -maxdepth 1 ! -name SE -exec rm -rf {} +
  for entry in build/game/*; do
    [ "$(basename "$entry")" = SE ] || cp -r "$entry" "$stage/game/"
  done
  encode_sounds build/game/SE "$stage/game/SE"
  python3 /usr/share/emscripten/tools/file_packager.py "$data_dir/game.data" --no-node --preload "$stage/game@/game" \
    "$fonts/ipag.ttf@$fonts/ipag.ttf" "$fonts/ipagp.ttf@$fonts/ipagp.ttf" --js-output="$data_dir/game-data.js" >/dev/null
  gzip -9 -n "$data_dir/game.data"
  cp "$data_dir/game-data.js" "$data_dir/game.data.gz" "$prefix/"
}

# encode_sounds FROM TO: each WAV of FROM as Ogg Vorbis under the same name in TO (kept from an earlier
# run while the WAV is not newer). The game opens a sound by its name and SDL_mixer reads either kind;
# as Vorbis the sounds take a tenth of the room.
encode_sounds() {
  local from="$1" to="$2" wav out
  for out in "$to"/*; do
    [ -e "$out" ] && [ ! -e "$from/$(basename "$out")" ] && rm -f "$out"
  done
  for wav in "$from"/*; do
    out="$to/$(basename "$wav")"
    if [ ! -f "$out" ] || [ "$wav" -nt "$out" ]; then printf '%s\0%s\0' "$wav" "$out"; fi
  done | xargs -0 -r -n 2 -P 2 sh -c 'oggenc -Q -q 5 -o "$2.tmp" "$1" && mv "$2.tmp" "$2"' encode
}

main "$@"
