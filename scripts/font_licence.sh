#!/usr/bin/env bash
# Writes IPA Gothic's licence, as Debian's copyright file of fonts-ipafont-gothic quotes it (its Japanese
# and its English text), unindented, to FILE: the licence that goes with every copy of the font we ship.
# Usage: scripts/font_licence.sh FILE
set -euo pipefail
out="${1:?usage: scripts/font_licence.sh FILE}"
font_doc=/usr/share/doc/fonts-ipafont-gothic/copyright
awk '/^License: IPA-1$/ { n++; if (n == 2) { on = 1; next } }
     on && /^(License|Files):/ { exit }
     on { sub(/^ /, ""); if ($0 == ".") $0 = ""; print }' "$font_doc" >"$out"
grep -q "IPA Font License Agreement v1.0" "$out" ||
  { echo "the font's licence was not found in $font_doc" >&2; exit 1; }
