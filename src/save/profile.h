#pragma once
// The values the game keeps about the player between runs.
#include <array>
#include <cstdint>

namespace lcq {

struct PlayerProfile {
    std::int32_t tournamentLevel = 0;
    std::int32_t points = 0;
    std::int32_t wpBalance = 0;
    std::int32_t stampCount = 0;
    std::int32_t comLevel = 0;
    std::int32_t bgmEnabled = 1;
    std::int32_t voiceEnabled = 1;
    std::int32_t patCount = 0;
};

// The deck list: the first character of the deck in each of the eight slots, 0 for an empty slot.
using DeckLeaders = std::array<std::int32_t, 8>;

} // namespace lcq
