// The game program: the real window, the real clock, the player's mouse.
#include "game.h"
#include "main_loop.h"
#include "sdl_platform.h"
#include "startup_checks.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

int main(int argc, char** argv) {
    // "lcq --check-display": 0 when a window can be opened, else the message and 1.
    if (argc == 2 && std::string_view(argv[1]) == "--check-display") {
        if (lcq::SdlPlatform::displayOpens()) return EXIT_SUCCESS;
        std::fprintf(stderr, "%s\n", lcq::kNoDisplayMessage);
        return EXIT_FAILURE;
    }
    // One game at a time per game folder: two would rewrite each other's pictures as they load.
    if (lcq::lockGameFolder(".") == lcq::FolderLock::kInUse) {
        std::error_code error;
        std::fprintf(stderr, "lcq: the game is already running from %s\n",
                     std::filesystem::current_path(error).c_str());
        return EXIT_FAILURE;
    }
    auto game = std::make_unique<lcq::Game>();
    lcq::SdlPlatform platform;
    const int result = lcq::runProgram(*game, platform);
    if (result == -1) std::fprintf(stderr, "lcq: the game could not start\n");
    return result == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
