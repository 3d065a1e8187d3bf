#!/usr/bin/env bash
# The translation files: po/lcq.pot made from the sources as they are now, and each po/LANG.po
# translating every text of it (msgfmt --check passes; nothing untranslated, fuzzy or missing).
# Prints the count of missing texts per language; any missing one fails.
# Usage: po_test.sh SOURCE_DIR
set -u
root="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
status=0
"$root/scripts/update_pot.sh" "$scratch/lcq.pot" 2>/dev/null
if ! diff -u "$root/po/lcq.pot" "$scratch/lcq.pot" > "$scratch/pot.diff"; then
  head -40 "$scratch/pot.diff"
  echo "po/lcq.pot does not match the sources: run scripts/update_pot.sh and update the translations"
  status=1
fi
for po in "$root"/po/*.po; do
  lang="$(basename "$po" .po)"
  stats="$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$po" 2>&1)" || status=1
  LC_ALL=C msgcmp "$po" "$root/po/lcq.pot" > "$scratch/cmp" 2>&1
  undefined=$(grep -c 'used but not defined' "$scratch/cmp")
  untranslated=$(echo "$stats" | grep -o '[0-9]* untranslated' | grep -o '[0-9]*' || true)
  fuzzy=$(echo "$stats" | grep -o '[0-9]* fuzzy' | grep -o '[0-9]*' || true)
  missing=$(( undefined + ${untranslated:-0} + ${fuzzy:-0} ))
  echo "$lang: $stats; missing texts: $missing"
  if [ "$missing" -ne 0 ]; then
    grep 'used but not defined' -B1 "$scratch/cmp" | head -20
    status=1
  fi
done
exit $status
