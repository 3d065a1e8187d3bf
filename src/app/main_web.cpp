// The game in the browser. The page has put the game's pictures and sounds at /game (read only, from
// the package it loaded) and mounted the player's folder at /save, kept in the browser's storage and
// read in before this starts: the save files go to its DATA/, the comfort settings beside it. Sessions
// are not recorded: the player could not reach the recordings, and they would fill the storage.
#include "app/session_app.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

int main() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::current_path("/game", ec);
    if (ec) {
        std::fprintf(stderr, "lcq: the game's data is missing (/game)\n");
        return EXIT_FAILURE;
    }
    lcq::PlayOptions options;
    options.record = false;
    return lcq::playGame(options);
}
