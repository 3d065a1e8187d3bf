# The player's game folder, for ./play (sourced): $XDG_DATA_HOME/luminous-card-quest, or
# ~/.local/share/luminous-card-quest. A relative XDG_DATA_HOME is ignored, as the XDG rule says;
# without it and without HOME there is nowhere to keep the game, and the script says so.
# Sets GAME_HOME, or prints why not and returns 1.
game_home() {
  local data_home="${XDG_DATA_HOME:-}"
  case "$data_home" in
    /*) ;;
    *) data_home="" ;;
  esac
  if [ -z "$data_home" ]; then
    if [ -z "${HOME:-}" ]; then
      echo "HOME is not set: ./play keeps your game in \$HOME/.local/share/luminous-card-quest;" \
        "set HOME (or XDG_DATA_HOME to an absolute folder) and run ./play again" >&2
      return 1
    fi
    data_home="$HOME/.local/share"
  fi
  GAME_HOME="$data_home/luminous-card-quest"
}
