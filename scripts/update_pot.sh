#!/usr/bin/env bash
# Writes po/lcq.pot, the template of every text a player reads: each Msg("context", "日本語") of the
# game's sources and of the picture generator (the words drawn into pictures). Translators copy it
# to po/LANG.po; `msgmerge -U po/LANG.po po/lcq.pot` brings a translation up to date after the texts
# change. Usage: scripts/update_pot.sh [OUTPUT] (default po/lcq.pot).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-po/lcq.pot}"
mapfile -t sources < <(find src tools/assetgen -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
xgettext --language=C++ --from-code=UTF-8 --keyword= --keyword=Msg:1c,2 --sort-by-file --add-location=file \
  --package-name="Luminous Card Quest" -o "$out.tmp" "${sources[@]}"
# The template holds nothing that changes with the day it was made, and names its texts' encoding.
sed -e '/^"POT-Creation-Date:/d' -e 's/charset=CHARSET/charset=UTF-8/' "$out.tmp" > "$out"
rm -f "$out.tmp"
