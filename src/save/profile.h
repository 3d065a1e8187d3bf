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

inline constexpr int kDeckSlots = 8;
inline constexpr int kDeckCharacters = 7;
inline constexpr int kDeckItems = 3;

// One deck: seven character card numbers in deck order, then three item card numbers; 0 an empty place.
using DeckCards = std::array<std::int32_t, kDeckCharacters + kDeckItems>;

inline constexpr int kRankCount = 5; // rankIndex 0 S, 1 A, 2 B, 3 C, 4 D

// The player's record, kept in the statistics file and shown on the member's card.
struct PlayerStats {
    std::int32_t wins = 0;
    std::int32_t losses = 0;
    std::array<std::int32_t, kRankCount> rankCounts{}; // battles finished with each rank
    std::int32_t characterCardsOwned = 0;
    std::int32_t itemCardsOwned = 0;
    std::int32_t cardsDrawn = 0;              // from the capsule machine
    std::int32_t learnedCount = 0;            // battles the COM learned
    std::int32_t pointsEarned = 0;            // total points earned in battles
    std::int32_t duplicatePointsReceived = 0; // total duplicate points paid back
};

// The day the player joined: year within the century, month, day. 99, 99, 99 when unknown.
struct JoinDate {
    std::int32_t year = 99;
    std::int32_t month = 99;
    std::int32_t day = 99;
};

// Owned flags of one collection file: 1 owned, 0 not.
using CollectionFlags = std::array<std::int32_t, 12>;

} // namespace lcq
