// The game program: the real window, the real clock, the player's mouse.
#include "app/main_loop.h"
#include "platform/sdl_platform.h"
#include "state/game.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

int main() {
    auto game = std::make_unique<lcq::Game>();
    lcq::SdlPlatform platform;
    const int result = lcq::runProgram(*game, platform);
    if (result == -1) std::fprintf(stderr, "lcq: the game could not start (no display?)\n");
    return result == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
