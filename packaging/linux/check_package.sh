#!/usr/bin/env bash
# Checks the installed layout and the Debian package as a player would meet them:
#   the desktop entry and the metainfo pass their validators;
#   the package is built (CPack on the normal build), named NAME_VERSION_ARCH.deb, depends on the
#   font and on the libraries dpkg-shlibdeps found, and holds every file of the layout;
#   unpacked with dpkg -x into a scratch root, its lcq starts headless (SDL's dummy drivers) with a
#   scratch XDG_DATA_HOME, makes the player's game folder and reaches the title;
#   save files made there survive the next start, which also refreshes the pictures and sounds
#   when the folder was filled by an older version.
# Usage: check_package.sh BUILD_DIR LCQ_REPLAY
set -euo pipefail
build="$(cd "$1" && pwd)"
replay="$2"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
app_id=org.luminouscardquest.LuminousCardQuest
name=luminous-card-quest
version="$(cat "$build/game/VERSION")"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "check_package: $*" >&2
  exit 1
}

echo "== validators"
desktop-file-validate "$source_dir/packaging/linux/$app_id.desktop"
appstreamcli validate --no-net "$build/packaging/$app_id.metainfo.xml"

echo "== the package"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
arch="$(dpkg --print-architecture)"
deb="$scratch/package/${name}_${version}_${arch}.deb"
[ -f "$deb" ] || { ls -l "$scratch/package" >&2; fail "no ${name}_${version}_${arch}.deb"; }
[ "$(dpkg-deb -f "$deb" Package)" = "$name" ] || fail "wrong package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"
depends="$(dpkg-deb -f "$deb" Depends)"
for dep in fonts-ipafont-gothic libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsdl2-image-2.0-0 libc6; do
  [[ ", $depends," == *", $dep"[\ ,]* ]] || fail "Depends lacks $dep: $depends"
done

root="$scratch/root"
dpkg -x "$deb" "$root"
data="$root/usr/share/games/$name"
for file in usr/games/lcq "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
    usr/share/man/man6/lcq.6.gz "usr/share/games/$name/VERSION" "usr/share/doc/$name/copyright" \
    "usr/share/games/$name/LANG/en.mo" \
    usr/share/icons/hicolor/16x16/apps/$name.png usr/share/icons/hicolor/256x256/apps/$name.png \
    usr/share/icons/hicolor/512x512/apps/$name.png; do
  [ -s "$root/$file" ] || fail "the package lacks $file"
done
[ "$(find "$data/DATA" -type f | wc -l)" -eq "$(find "$build/game/DATA" -type f | wc -l)" ] ||
  fail "the package's DATA/ does not hold every picture"
[ "$(find "$data/SE" -type f | wc -l)" -eq "$(find "$build/game/SE" -type f | wc -l)" ] ||
  fail "the package's SE/ does not hold every sound"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml"
zcat "$root/usr/share/man/man6/lcq.6.gz" | grep -q "^\.TH LCQ 6 .*lcq $version" || fail "man page without the version"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "metainfo without the version"

echo "== the unpacked game"
lcq="$root/usr/games/lcq"
[ "$("$lcq" --version)" = "lcq $version" ] || fail "lcq --version does not say $version"
export XDG_DATA_HOME="$scratch/xdg" HOME="$scratch/home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_DATA_HOME" "$HOME"
folder="$XDG_DATA_HOME/$name"
cd "$scratch" # the game must not need the current folder

# Starts the unpacked game, waits until it has entered the title (the folder records this version
# and the title's menu bar picture has been loaded since, which rewrites the file), then closes it as
# a window manager would (SIGTERM becomes SDL's quit event) and expects a normal end.
start_to_title() {
  touch "$scratch/started"
  [ -f "$folder/.game-version" ] && touch "$folder/.game-version"
  "$lcq" &
  local pid=$! waited=0
  until [ "$(cut -d' ' -f1 "$folder/.game-version" 2>/dev/null)" = "$version" ] &&
      [ "$folder/DATA/menu1" -nt "$folder/.game-version" ] && [ "$folder/DATA/menu1" -nt "$scratch/started" ]; do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" || true; fail "lcq ended before reaching the title"; }
    sleep 0.2
    waited=$((waited + 1))
    [ "$waited" -lt 600 ] || { kill -KILL "$pid"; fail "lcq did not reach the title in 120 s"; }
  done
  kill -TERM "$pid"
  wait "$pid" || fail "lcq did not end normally after the quit event (status $?)"
}

start_to_title
[ "$(cut -d' ' -f1 "$folder/.game-version")" = "$version" ] || fail "the game folder does not record $version"
[ "$(find "$folder/SE" -type f | wc -l)" -eq "$(find "$data/SE" -type f | wc -l)" ] || fail "sounds not copied"
[ -w "$folder/DATA/bg01" ] || fail "pictures in the game folder are not writable"

# Save files as a player makes them: the options screen's data initialisation writes every one.
cat >"$scratch/saves.replay" <<'SCRIPT'
enter 90
frames 1
click 450 285
click 180 295
click 380 295
click 580 295
expect step 6
SCRIPT
"$replay" --game-dir "$folder" "$scratch/saves.replay" || fail "the replay driver could not make save files"
saves=(DATA/pdata0 DATA/pdata1 DATA/pdata2 DATA/ddata0 DATA/ddata8 DATA/card0 DATA/card10)
for save in "${saves[@]}"; do [ -f "$folder/$save" ] || fail "no $save after the data initialisation"; done
(cd "$folder" && sha256sum "${saves[@]}") >"$scratch/saves.sum"

# The folder as an older version left it: its own version, and a sound that has since changed.
echo "0.1.0 0" >"$folder/.game-version"
echo "an older sound" >"$folder/SE/03"
start_to_title
(cd "$folder" && sha256sum --quiet -c "$scratch/saves.sum") || fail "a second start changed the save files"
cmp -s "$folder/SE/03" "$data/SE/03" || fail "a newer version did not refresh the sounds"
[ "$(cut -d' ' -f1 "$folder/.game-version")" = "$version" ] || fail "the refreshed folder does not record $version"

# A third start at the same version keeps the folder as the game left it.
echo "a sound changed since" >"$folder/SE/03"
start_to_title
(cd "$folder" && sha256sum --quiet -c "$scratch/saves.sum") || fail "a third start changed the save files"
[ "$(cat "$folder/SE/03")" = "a sound changed since" ] || fail "an up-to-date folder was copied again"
echo "check_package: all checks passed for ${name}_${version}_${arch}.deb"
