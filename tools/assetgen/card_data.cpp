/*
 * Builds the data printed on character and item card faces from the game's catalogue and message
 * texts. characterPrint copies series, cost and both BP values from the catalogue's character
 * card. It maps the catalogue rarity onto the local Rarity enum and passes the name and ability
 * messages through words(). itemPrint takes name and kind from the catalogue and adds a short
 * caption from a local table indexed by item number.
 */
#include "card_data.h"
#include "words.h"

#include "cards/card_texts.h"
#include "cards/catalogue.h"

#include <array>

namespace assetgen {

namespace {

Rarity printedRarity(const int number) {
    // Only kS, kA and kB get their own letter; any other value rarityOf returns prints as C.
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
constexpr std::array<lcq::Msg, kItemCount> kItemCaptions{
    lcq::Msg("picture:item:1:caption", "ＡＰ＋２"),           // 1
    lcq::Msg("picture:item:2:caption", "大吉か大凶か"),       // 2
    lcq::Msg("picture:item:3:caption", "ＢＰ＋２００"),       // 3
    lcq::Msg("picture:item:4:caption", "ＢＰ＋５００"),       // 4
    lcq::Msg("picture:item:5:caption", "コスト無しで召喚"),   // 5
    lcq::Msg("picture:item:6:caption", "コスト無しでＬＶ２"), // 6
    lcq::Msg("picture:item:7:caption", "ライフを完全防御"),   // 7
    lcq::Msg("picture:item:8:caption", "ＡＴＦごと貫く"),     // 8
};

} // namespace

CharacterPrint characterPrint(const int number) {
    const lcq::CharacterCard card = lcq::makeCharacterCard(number);
    return CharacterPrint{words(lcq::characterNameMsg(number)),
                          card.series,
                          printedRarity(number),
                          card.cost,
                          card.bpLv1,
                          card.bpLv2,
                          words(lcq::abilityNameMsg(number))};
}

ItemPrint itemPrint(const int number) {
    // Captions exist only for 1..kItemCount, so any other number gets an empty caption instead of
    // indexing outside kItemCaptions; item 3, for example, reads index 2.
    const bool known = number >= 1 && number <= kItemCount;
    return ItemPrint{words(lcq::itemNameMsg(number)), lcq::makeItemCard(number).kind,
                     known ? words(kItemCaptions[static_cast<std::size_t>(number - 1)]) : std::string{}};
}

} // namespace assetgen
