#!/usr/bin/env bash
# Checks the installed layout and the Debian package as a player would meet them:
#   the desktop entry and the metainfo pass their validators;
#   the package is built (CPack on the normal build), named NAME_VERSION_ARCH.deb, depends on the
#   font and on the libraries dpkg-shlibdeps found, and holds every file of the layout;
#   unpacked with dpkg -x into a scratch root, with its data folder read-only (as root the game runs as
#   the user nobody, for whom it is), its lcq starts headless (SDL's dummy drivers) with a scratch
#   XDG_DATA_HOME, says it made the player's game folder, reaches the title and leaves the data folder
#   as it was; the player's folder holds only the player's files, never a picture or a sound;
#   save files made there survive the next start, and a folder an older version filled with copies
#   of the pictures, sounds and texts loses the copies and keeps the saves;
#   without a display the installed game gives an installed game's advice.
# Usage: check_package.sh BUILD_DIR LCQ_REPLAY
set -euo pipefail
build="$(cd "$1" && pwd)"
replay="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
app_id=org.luminouscardquest.LuminousCardQuest
name=luminous-card-quest
version="$(cat "$build/game/VERSION")"

scratch="$(mktemp -d)"
trap 'chmod -R u+w "$scratch" 2>/dev/null; rm -rf "$scratch"' EXIT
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
    usr/share/icons/hicolor/512x512/apps/$name.png "usr/share/games/$name/icon.png"; do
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

# Without a display the installed game advises what a player of an installed game can do.
said="$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$lcq" --check-display 2>&1)" &&
  fail "--check-display found a display where there is none"
case "$said" in
  *"No display found"*"game menu"*) ;;
  *) fail "no display: the installed game said: $said" ;;
esac
case "$said" in *"./play"*) fail "no display: the installed game speaks of ./play: $said" ;; esac

# The data folder as the package installs it, read-only. Root may write anywhere, so as root the game
# runs as the user nobody, for whom the installed files are read-only as they are for every player.
chmod -R a-w "$data"
chmod 755 "$scratch"
as_player=()
if [ "$(id -u)" -eq 0 ]; then
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
owned_by_player() {
  if [ "$(id -u)" -eq 0 ]; then chown -R 65534:65534 "$@"; fi
}
fingerprint() { (cd "$data" && find . -printf '%p %s %m %T@\n' | sort && find . -type f -exec sha256sum {} + | sort); }
fingerprint >"$scratch/data.before"

export XDG_DATA_HOME="$scratch/xdg" HOME="$scratch/home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_DATA_HOME" "$HOME"
owned_by_player "$XDG_DATA_HOME" "$HOME"
folder="$XDG_DATA_HOME/$name"
cd "$scratch" # the game must not need the current folder

sessions() { { ls -t "$folder"/replays/*.replay 2>/dev/null || true; } }
# Starts the unpacked game as the player, waits until the recording of its session shows frames played
# (the first frame enters the title), then closes it as a window manager would (SIGTERM becomes SDL's
# quit event), expects a normal end at the title, and keeps what the game said in $scratch/said.
start_to_title() {
  local sessions pid waited=0 session=""
  sessions="$(sessions | wc -l)"
  "${as_player[@]}" "$lcq" 2>"$scratch/said" &
  pid=$!
  until [ "$(sessions | wc -l)" -gt "$sessions" ] && session="$(sessions | head -1)" &&
      grep -q '^frames ' "$session"; do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" || true; fail "lcq ended before reaching the title: $(cat "$scratch/said")"; }
    sleep 0.2
    waited=$((waited + 1))
    [ "$waited" -lt 600 ] || { kill -KILL "$pid"; fail "lcq did not reach the title in 120 s"; }
  done
  kill -TERM "$pid"
  wait "$pid" || fail "lcq did not end normally after the quit event (status $?): $(cat "$scratch/said")"
  grep -qx "expect scene 1" "$session" || fail "the session did not end at the title: $(tail -3 "$session")"
}
# Every file of the player's folder is the player's own: save files, the lock, recordings.
only_players_files() {
  local stray
  stray="$(cd "$folder" && find . -type f ! -path './replays/*' ! -name lcq.lock \
    ! -regex '\./DATA/\(pdata[0-2]\|ddata[0-8]\|card[0-9]+\|savet\|sys0\)')"
  [ -z "$stray" ] || fail "the player's folder holds files that are not the player's: $stray"
  [ ! -e "$folder/SE" ] && [ ! -e "$folder/LANG" ] || fail "the player's folder has an SE or a LANG folder"
}

start_to_title
grep -q "made your game folder $folder" "$scratch/said" || fail "the first start did not say it made $folder: $(cat "$scratch/said")"
[ -d "$folder/DATA" ] || fail "the first start made no DATA folder for the saves"
only_players_files
fingerprint | cmp -s - "$scratch/data.before" || fail "the game changed its read-only data folder"

# Save files as a player makes them (the options screen's data initialisation writes every one), made
# by the replay driver in a scratch copy of the game and put into the player's DATA/.
maker="$scratch/maker"
cp -r "$data" "$maker"
chmod -R u+w "$maker"
cat >"$scratch/saves.replay" <<'SCRIPT'
enter 90
frames 1
click 450 285
click 180 295
click 380 295
click 580 295
expect step 6
SCRIPT
"$replay" --game-dir "$maker" "$scratch/saves.replay" || fail "the replay driver could not make save files"
saves=(DATA/pdata0 DATA/pdata1 DATA/pdata2 DATA/ddata0 DATA/ddata8 DATA/card0 DATA/card10)
for save in "${saves[@]}"; do
  [ -f "$maker/$save" ] || fail "no $save after the data initialisation"
  cp "$maker/$save" "$folder/$save"
done
owned_by_player "$folder"
(cd "$folder" && sha256sum "${saves[@]}") >"$scratch/saves.sum"

start_to_title
(cd "$folder" && sha256sum --quiet -c "$scratch/saves.sum") || fail "a second start changed the save files"
grep -q "made your game folder" "$scratch/said" && fail "a second start said it made the folder"
only_players_files

# The folder as an older version left it: a copy of every picture, sound and text, and the version it
# came from.
cp -r "$data/DATA/." "$folder/DATA/"
cp -r "$data/SE" "$data/LANG" "$folder/"
echo "0.9.0 0" >"$folder/.game-version"
chmod -R u+w "$folder"
owned_by_player "$folder"
copies="$(cd "$data" && find DATA SE LANG -type f | wc -l)"
start_to_title
grep -q "removed $copies copies of the game's pictures, sounds and texts" "$scratch/said" ||
  fail "the old copies were not removed: $(cat "$scratch/said")"
(cd "$folder" && sha256sum --quiet -c "$scratch/saves.sum") || fail "removing the old copies changed the save files"
[ ! -e "$folder/.game-version" ] || fail "the old copy's version file is still there"
only_players_files
fingerprint | cmp -s - "$scratch/data.before" || fail "the game changed its read-only data folder"
echo "check_package: all checks passed for ${name}_${version}_${arch}.deb"
