/*
 * Turns the build-time macros LCQ_CHECKOUT_DIR, LCQ_GAME_DIR and LCQ_REPLAY_DRIVER into paths;
 * checkoutPath appends its argument to the checkout folder.
 */
#include "build_paths.h"

namespace lcq::testing {

std::filesystem::path checkoutPath(std::string_view inside) {
    return std::filesystem::path(LCQ_CHECKOUT_DIR) / inside;
}

std::filesystem::path gameFolderTemplate() {
    return LCQ_GAME_DIR;
}

std::filesystem::path replayDriver() {
    return LCQ_REPLAY_DRIVER;
}

} // namespace lcq::testing
