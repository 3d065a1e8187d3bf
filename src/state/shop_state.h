#pragma once
// What the card shop's screens keep while the game runs: the hub's dialogue, the capsule machine,
// the packs and the showcase.
#include <array>
#include <cstdint>

namespace lcq {

inline constexpr int kShopCardCount = 7;     // the showcase's single cards
inline constexpr int kMemberLineCount = 13;  // the member's card lines
inline constexpr int kMemberLineLength = 64; // bytes of one formatted line

// A card just obtained: which, whether it was new to the collection, what a duplicate pays back.
struct DrawnCard {
    std::int32_t number = 0;
    std::int32_t isNew = 0;
    std::int32_t duplicatePoints = 0; // wp a duplicate from the machine pays back; 0 for a new card
};

struct ShopState {
    std::int32_t dialogueLine = 0; // the line set the message window shows
    // The points panel's wp text shows this value: the balance as of the panel's last refresh, so a
    // payback already kept in the save file only shows once the player sees the card.
    std::int32_t shownWpBalance = 0;

    // Tournament entry: the kind the player chose in the list (0..5).
    std::int32_t chosenKind = 0;

    // Capsule machine and special packs.
    std::int32_t seriesPanels = 0;  // panels on the series choice, one per series
    std::int32_t capsuleSeries = 0; // the series chosen for the machine, 1..3
    std::int32_t inCapsuleZone = 0; // the mouse was over the machine's handle last frame
    std::int32_t packKind = 0;      // the pack being bought: 1 Platinum, 2 Gold, 3 Silver
    std::int32_t rareFlag = 0;      // 1 after a Platinum draw
    DrawnCard drawnCard;
    std::int32_t placeholderImage = -1; // the pack screen's empty-slot face, shown inside a new pack

    // Single cards: the owned flags of the seven showcase cards, and the card last highlighted.
    std::array<std::int32_t, kShopCardCount> shopCardFlags{};
    std::int32_t highlightedSlot = -1;

    // Member's card: the thirteen lines, formatted once when the card opens.
    std::array<std::array<char, kMemberLineLength>, kMemberLineCount> memberLines{};
};

} // namespace lcq
