#!/usr/bin/env bash
# The save files do not depend on the language: one script played in Japanese and in English leaves
# every save file with the same bytes. The script's checks of drawn texts and of pictures' files are
# left out, as they name the Japanese ones. Usage: same_saves.sh REPLAY_DRIVER GAME_TEMPLATE SCRIPT
set -u
driver="$1" template="$2" script="$3"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
grep -v -e '^expect texts\.' -e '^expect [^ ]*\.image ' "$script" > "$scratch/script.replay"
for lang in ja en; do
  mkdir -p "$scratch/$lang"
  cp -r "$template/." "$scratch/$lang/"
  if ! "$driver" --game-dir "$scratch/$lang" --seed 1 --date 2013-10-05 --no-render --lang "$lang" "$scratch/script.replay" > "$scratch/$lang.log" 2>&1; then
    cat "$scratch/$lang.log"
    echo "the script failed in $lang"
    exit 1
  fi
done
status=0
compared=0
for file in "$scratch/ja/DATA/"*; do
  name="$(basename "$file")"
  case "$name" in
    sys0|pdata[0-9]|ddata[0-9]|card[0-9]|card10|savet) ;;
    *) continue ;;
  esac
  compared=$((compared + 1))
  if ! cmp -s "$file" "$scratch/en/DATA/$name"; then
    echo "DATA/$name differs between Japanese and English"
    status=1
  fi
done
echo "$compared save files compared"
[ "$compared" -gt 0 ] || status=1
exit $status
