#pragma once
// The save files the soak's scripts start from, made by the save layer's own functions.
#include <filesystem>

namespace lcq::testing {

// A member well into the game: statistics, 19 characters and 7 items owned, 500 points and 250 wp,
// three legal decks and one damaged on disk (card 6 twice), and a tournament under way in round 1.
void writeRichPlayer(const std::filesystem::path& dir);

} // namespace lcq::testing
