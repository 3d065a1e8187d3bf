# Sourced by the Windows test scripts: a Wine of the project's own (its prefix inside the build folder,
# so the user's ~/.wine is never touched), quiet, and SDL's dummy drivers for headless runs.
export WINEPREFIX="${LCQ_WINEPREFIX:-$PWD/build-windows/wine}"
export WINEARCH=win64
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko: nothing of the game needs them, and their installers would ask to download.
export WINEDLLOVERRIDES="mscoree,mshtml="
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
