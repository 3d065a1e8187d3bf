// ddata1..8, a deck: seven character places and three item places, each a card of its kind or empty.
#include "cards/catalogue.h"
#include "fuzz_check.h"
#include "save/save_formats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, const std::size_t size) {
    lcq::DeckCards deck{};
    lcq::readDeckBytes({data, size}, deck);
    for (int i = 0; i < lcq::kDeckCharacters; ++i)
        FUZZ_CHECK(deck[i] == 0 || lcq::isCharacterNumber(deck[i]));
    for (int i = lcq::kDeckCharacters; i < lcq::kDeckCharacters + lcq::kDeckItems; ++i)
        FUZZ_CHECK(deck[i] == 0 || lcq::isItemNumber(deck[i]));
    lcq::DeckCards again{};
    lcq::readDeckBytes(lcq::encodeSaveValues(lcq::deckValues(deck)), again);
    FUZZ_CHECK(again == deck);
    return 0;
}
