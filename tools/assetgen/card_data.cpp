#include "card_data.h"

#include "cards/card_texts.h"
#include "cards/catalogue.h"

#include <array>

namespace assetgen {

namespace {

Rarity printedRarity(const int number) {
    switch (lcq::rarityOf(number)) {
    case lcq::Rarity::kS:
        return Rarity::S;
    case lcq::Rarity::kA:
        return Rarity::A;
    case lcq::Rarity::kB:
        return Rarity::B;
    default:
        return Rarity::C;
    }
}

// A few words under each item's picture, index = item number - 1.
constexpr std::array<std::string_view, kItemCount> kItemCaptions{
    "ＡＰ＋２",           // 1
    "大吉か大凶か",       // 2
    "ＢＰ＋２００",       // 3
    "ＢＰ＋５００",       // 4
    "コスト無しで召喚",   // 5
    "コスト無しでＬＶ２", // 6
    "ライフを完全防御",   // 7
    "ＡＴＦごと貫く",     // 8
};

} // namespace

CharacterPrint characterPrint(const int number) {
    const lcq::CharacterCard card = lcq::makeCharacterCard(number);
    return CharacterPrint{
        lcq::characterName(number), card.series, printedRarity(number), card.cost, card.bpLv1, card.bpLv2,
        lcq::abilityName(number)};
}

ItemPrint itemPrint(const int number) {
    const bool known = number >= 1 && number <= kItemCount;
    return ItemPrint{lcq::itemName(number), lcq::makeItemCard(number).kind,
                     known ? kItemCaptions[static_cast<std::size_t>(number - 1)] : std::string_view{}};
}

} // namespace assetgen
