#pragma once
// The texts of the manual pages (h01..h19, one per row of the manual's contents) and of the battle help pages
// (help01..help05), and the picture each page carries beside its text.
#include "cards/texts.h"

#include <array>
#include <string_view>

namespace assetgen::pages {

// The picture beside a page's text.
enum class PageArt {
    None,
    CardPair,      // a character card and an item card
    CardAnatomy,   // a character card with the parts of its face named
    AbilityBanner, // the "能力発動！" banner
    ItemTable,     // the eight items with their kinds and effects
    Shop,          // the capsule machine, a pack and the points panel
    Deck,          // seven character frames and three item frames
    LifeAndCount,  // the life icons and the characters-left counter
    BattleMap,     // a small battle screen with its parts numbered (see the marks)
    TurnCycle,     // the order of a battle's steps
    RatingTable,   // the four figures and their grades
    HelpKey,       // the F1 key and the help page
    Bracket,       // a small tournament bracket
    StampCard,     // the learning stamp card
    MemberCard,    // the member's card
    Options,       // the options screen with the three [実行] buttons
};

// Parts of the battle screen that a BattleMap picture numbers, as bits.
enum BattleMark : unsigned {
    kMarkTurn = 1u << 0,       // turn counter, top centre
    kMarkAp = 1u << 1,         // AP counters, top left (player) and top right (COM)
    kMarkLife = 1u << 2,       // life icons
    kMarkLeft = 1u << 3,       // characters-left counters
    kMarkField = 1u << 4,      // the field characters and their BP plates
    kMarkHand = 1u << 5,       // the hand cards along the bottom
    kMarkTurnEnd = 1u << 6,    // the turn-end button
    kMarkItemButton = 1u << 7, // the item button, bottom right
    kMarkItems = 1u << 8,      // the item cards shown by the item button
    kMarkComField = 1u << 9,   // the COM's field characters
};

struct PageText {
    lcq::Msg title;
    lcq::Msg body; // paragraphs separated by '\n'; see pages.cpp for the line marks
    PageArt art;
    unsigned marks; // BattleMark bits for PageArt::BattleMap
};

inline constexpr int kManualPageCount = 19;
inline constexpr int kHelpPageCount = 5;

extern const std::array<PageText, kManualPageCount> kManualPages; // h01..h19
extern const std::array<PageText, kHelpPageCount> kHelpPages;     // help01..help05

} // namespace assetgen::pages
