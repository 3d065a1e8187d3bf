#pragma once
// The battle result screen's working values, kept until the next battle.
#include <array>
#include <cstdint>

namespace lcq {

enum Rank : std::int32_t { kRankS = 0, kRankA = 1, kRankB = 2, kRankC = 3, kRankD = 4 };
inline constexpr std::int32_t kNoGrade = -1; // a lost battle grades no figure
inline constexpr int kRatedFigures = 4;      // turns, LIFE, characters, items

// The rated battle, formatted once when the result is computed so that the screen only draws it.
struct BattleResult {
    std::int32_t won = 0;
    std::array<std::int32_t, kRatedFigures> grades{kNoGrade, kNoGrade, kNoGrade, kNoGrade};
    std::int32_t scoreSum = 0;
    std::int32_t rankIndex = kRankD;
    std::int32_t pointsEarned = 0;
    std::array<std::array<char, 16>, kRatedFigures> figureTexts{}; // turns "%2d", the others "%d"
    std::array<char, 16> pointsText{};                             // "%dp"
};

struct ResultState {
    BattleResult rating; // computed at the first click on the result screen
    // The stamp a learned battle earned, numbered from 0, kept in the profile as the COM learns the
    // battle and shown on the stamp card afterwards; -1 when no stamp was earned (a full card).
    std::int32_t newStamp = -1;
};

} // namespace lcq
