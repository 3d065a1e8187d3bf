#!/usr/bin/env bash
# Cross-builds the Windows game and packs the zip a player unpacks and plays:
# dist/luminous-card-quest-VERSION-windows-x64.zip, holding one folder with lcq.exe, DATA\ and SE\ (from
# the Linux build's game folder), IPA Gothic with its licence, and README.txt (Japanese and English).
# Usage: scripts/windows_package.sh (./package windows runs it)
set -euo pipefail
main() {
cd "$(dirname "$0")/.."
scripts/setup.sh game game_folder desktop_files
scripts/windows_deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows -j2 --target lcq lcq-replay

local version name stage zip font_doc
version="$(cat build/game/VERSION)"
name="luminous-card-quest-$version-windows-x64"
stage="build-windows/stage/$name"
zip="dist/$name.zip"
rm -rf "build-windows/stage"
mkdir -p "$stage" dist
x86_64-w64-mingw32-strip -o "$stage/lcq.exe" build-windows/game/lcq.exe
cp -r build/game/DATA build/game/SE build/game/LANG "$stage/"
cp /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf "$stage/"
# The licence as Debian's copyright file quotes it (both its Japanese and its English text), unindented.
font_doc=/usr/share/doc/fonts-ipafont-gothic/copyright
awk '/^License: IPA-1$/ { n++; if (n == 2) { on = 1; next } }
     on && /^(License|Files):/ { exit }
     on { sub(/^ /, ""); if ($0 == ".") $0 = ""; print }' "$font_doc" |
  sed 's/$/\r/' >"$stage/IPA_Font_License_Agreement_v1.0.txt"
grep -q "IPA Font License Agreement v1.0" "$stage/IPA_Font_License_Agreement_v1.0.txt" ||
  { echo "the font's licence was not found in $font_doc" >&2; exit 1; }
# Notepad reads UTF-8 with a byte order mark and CR LF line ends in every Windows version.
{ printf '\xef\xbb\xbf'; sed "s/@PROJECT_VERSION@/$version/; s/\$/\r/" packaging/windows/README.txt.in; } \
  >"$stage/README.txt"
rm -f "$zip"
(cd build-windows/stage && cmake -E tar cf "../../$zip" --format=zip "$name")
echo "$zip"
}
main "$@"
