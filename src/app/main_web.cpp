// The game in the browser. The page has put the game's pictures, sounds and translations at /game (from
// the package it loaded) and mounted the player's folder at /save, kept in the browser's storage and
// read in before this starts. The game runs in the player's folder, as on the desktop: the save files
// go to its DATA/, the comfort settings beside it, and only they are kept in the storage; the game's
// own files are read from /game, the asset folder. Sessions are not recorded: the player could not reach the
// recordings, and they would fill the storage.
#include "app/session_app.h"
#include "platform/game_path.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

int main() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory("/game/DATA", ec)) {
        std::fprintf(stderr, "lcq: the game's data is missing (/game)\n");
        return EXIT_FAILURE;
    }
    fs::create_directories("/save/DATA", ec);
    fs::current_path("/save", ec);
    if (ec) {
        std::fprintf(stderr, "lcq: the player's folder cannot be used (/save): %s\n", ec.message().c_str());
        return EXIT_FAILURE;
    }
    lcq::setAssetFolder("/game");
    lcq::PlayOptions options;
    options.record = false;
    return lcq::playGame(options);
}
