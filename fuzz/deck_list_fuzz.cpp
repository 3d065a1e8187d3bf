// ddata0, the deck list: every leader a character card or an empty slot, kept by a round trip.
#include "cards/catalogue.h"
#include "fuzz_check.h"
#include "save/save_formats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, const std::size_t size) {
    lcq::DeckLeaders leaders{};
    lcq::readDeckLeaderBytes({data, size}, leaders);
    for (const int leader : leaders)
        FUZZ_CHECK(leader == 0 || lcq::isCharacterNumber(leader));
    lcq::DeckLeaders again{};
    lcq::readDeckLeaderBytes(lcq::encodeSaveValues(lcq::deckLeaderValues(leaders)), again);
    FUZZ_CHECK(again == leaders);
    return 0;
}
