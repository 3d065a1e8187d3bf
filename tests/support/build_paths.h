#pragma once
// Where the tests find the checkout's files and the build's programs. The paths are compiled into one
// small file (build_paths.cpp), not into every test program, so that the test programs compile alike
// in every clone of the project and a second clone finds them in ccache.
#include <filesystem>
#include <string_view>

namespace lcq::testing {

// A file or folder of the checkout, by its path inside it, e.g. "tests/flow".
std::filesystem::path checkoutPath(std::string_view inside);
// The build's game folder: every picture, sound and text the game loads, and no save file.
std::filesystem::path gameFolderTemplate();
// The build's replay driver, lcq-replay.
std::filesystem::path replayDriver();

} // namespace lcq::testing
