// What a new member starts with, and the wiping of all data from the options screen.
#include "cards/catalogue.h"
#include "save/save_data.h"
#include "save/save_formats.h"
#include "save/save_names.h"

namespace lcq {
namespace {

// Characters 6, 2, 12, 14, 19, 21, 23 in deck order, items 1, 3, 6.
constexpr DeckCards kStarterDeck{6, 2, 12, 14, 19, 21, 23, 1, 3, 6};
// The deck slot that receives the starter deck; every other slot is written as an empty deck.
constexpr int kStarterSlot = 0;

// The owned flags of the starter deck's characters in one series.
CollectionFlags starterFlags(const CatalogueLimits& limits, const int series) {
    // A series file marks only the starter characters it holds: a negative position from
    // collectionPosition is skipped.
    CollectionFlags flags{};
    for (int i = 0; i < kDeckCharacters; ++i) {
        const int position = collectionPosition(limits, series, kStarterDeck[i]);
        if (position >= 0) flags[position] = 1;
    }
    return flags;
}

CollectionFlags starterItemFlags() {
    CollectionFlags flags{};
    for (int i = kDeckCharacters; i < kDeckCharacters + kDeckItems; ++i)
        flags[kStarterDeck[i] - 1] = 1;
    return flags;
}

} // namespace

bool writeStarterData(const std::filesystem::path& dataDir, DeckLeaders& leaders) {
    // The first leader is the starter deck's first character (6); the other seven slots are empty.
    leaders = DeckLeaders{kStarterDeck[0], 0, 0, 0, 0, 0, 0, 0};
    bool written = saveDeckLeaders(dataDir, leaders);
    for (int slot = 0; slot < kDeckSlots; ++slot) {
        const DeckCards deck = slot == kStarterSlot ? kStarterDeck : DeckCards{};
        // The write comes before `&& written`, so every file is still attempted after a failure,
        // and the result is false if any write failed.
        written = writeSaveFile(dataDir, deckFileName(slot), deckValues(deck)) && written;
    }
    // The series count comes from sys0, so the number of card files written follows its limits.
    const CatalogueLimits limits = loadCatalogueLimits(dataDir);
    for (int series = 1; series <= seriesCount(limits); ++series)
        written =
            writeSaveFile(dataDir, seriesFileName(series), collectionValues(starterFlags(limits, series))) &&
            written;
    written = writeSaveFile(dataDir, kItemCollectionFile, collectionValues(starterItemFlags())) && written;
    return written;
}

bool initialiseAllData(const std::filesystem::path& dataDir, PlayerProfile& profile, DeckLeaders& leaders) {
    // Three zero bytes: a month of 0 is outside 1..12, so the join date reads back as unknown.
    bool written = writeSaveFile(dataDir, kJoinDateFile, SaveValues(3, 0));
    written = writeSaveFile(dataDir, kStatsFile, SaveValues(50, 0)) && written;
    const std::int32_t pats = profile.patCount; // the pats survive the wipe
    profile = PlayerProfile{};
    profile.patCount = pats;
    written = saveProfile(dataDir, profile) && written;
    written = writeStarterData(dataDir, leaders) && written;
    return written;
}

} // namespace lcq
