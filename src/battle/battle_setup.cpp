#include "battle/battle.h"

#include "cards/catalogue.h"

namespace lcq {

void setPlayerBattleCards(BattleState& b, const DeckCards& deck) {
    for (int k = 0; k < kHandCards; ++k)
        b.hand[kPlayerSide][k] = makeCharacterCard(deck[k]);
    for (int k = 0; k < kBattleItems; ++k)
        b.items[kPlayerSide][k] = makeItemCard(deck[kDeckCharacters + k]);
}

} // namespace lcq
