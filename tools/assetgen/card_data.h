#pragma once
// What the printed cards show: the 28 characters and the 8 items of the catalogue, as their faces
// print them (name, series, rarity, cost, BP at both levels, ability name; item name and kind).
// The values come from the game's catalogue, so a card's art and its rules never disagree; the
// words are those of the language being drawn.
#include <array>
#include <string>
#include <string_view>

namespace assetgen {

enum class Rarity { S, A, B, C };

struct CharacterPrint {
    std::string name;
    int series; // 1 ＲＳ, 2 ＧＶ, 3 ＲＳ２
    Rarity rarity;
    int cost;
    int bpLv1;
    int bpLv2; // 0: the card has no LV2
    std::string ability;
};

inline constexpr int kCharacterCount = 28;
inline constexpr int kItemCount = 8;

// The printed face of character card `number` (1..28), from the game's own catalogue.
CharacterPrint characterPrint(int number);

struct ItemPrint {
    std::string name;
    int kind;           // 0 ＭＡ, 1 Ｍ, 2 Ａ
    std::string effect; // the effect in a few words, printed under the picture
};

// The printed face of item card `number` (1..8): name and kind from the catalogue, and a caption.
ItemPrint itemPrint(int number);

inline constexpr std::array<std::string_view, 3> kSeriesLabels{"ＲＳ", "ＧＶ", "ＲＳ２"};
inline constexpr std::array<std::string_view, 3> kKindLabels{"ＭＡ", "Ｍ", "Ａ"};

} // namespace assetgen
