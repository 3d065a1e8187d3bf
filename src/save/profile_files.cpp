// The profile, the deck list and the eight decks.
#include "cards/catalogue.h"
#include "save/save_data.h"
#include "save/save_formats.h"
#include "save/save_names.h"

namespace lcq {
namespace {

bool isDeckSlot(const int slot) {
    return slot >= 0 && slot < kDeckSlots;
}

// A member's statistics never read all zero: registration starts them with the starter deck's seven
// characters and three items, and only the data initialisation writes them as zeros.
bool statisticsOfAMember(const SaveBytes& bytes) {
    const PlayerStats stats = statsFromBytes(bytes);
    const bool counted = stats.wins || stats.losses || stats.characterCardsOwned || stats.itemCardsOwned ||
                         stats.cardsDrawn || stats.learnedCount || stats.pointsEarned ||
                         stats.duplicatePointsReceived;
    for (const std::int32_t rank : stats.rankCounts)
        if (rank != 0) return true;
    return counted;
}

// Decks or cards of the player's own: a deck with a card, a leader in the deck list, an owned card.
bool decksOrCollection(const std::filesystem::path& dataDir) {
    for (int slot = 0; slot < kDeckSlots; ++slot) {
        DeckCards deck{};
        if (loadDeck(dataDir, slot, deck) && deck != DeckCards{}) return true;
    }
    DeckLeaders leaders{};
    loadDeckLeaders(dataDir, leaders);
    if (leaders != DeckLeaders{}) return true;
    for (int series = 1; series <= kMaxSeries; ++series)
        if (loadSeriesFlags(dataDir, series) != CollectionFlags{}) return true;
    return loadItemFlags(dataDir) != CollectionFlags{};
}

// Whether the save files beside a profile that reads "not a member" are a member's. The statistics
// decide when they can be read: a member's are never all zero, and all zero is the data
// initialisation, which also writes the starter decks and cards, so those say nothing then. Without
// readable statistics, any deck or owned card is a member's: only registration and the
// initialisation write them, and both write the statistics too.
bool filesOfAMember(const std::filesystem::path& dataDir) {
    if (const auto stats = readSaveFile(dataDir, kStatsFile)) return statisticsOfAMember(*stats);
    return decksOrCollection(dataDir);
}

} // namespace

void loadProfile(const std::filesystem::path& dataDir, PlayerProfile& profile) {
    const std::int32_t pats = profile.patCount; // a missing file leaves the pats as they were
    profile = PlayerProfile{};
    profile.patCount = pats;
    if (const auto bytes = readSaveFile(dataDir, kProfileFile)) readProfileBytes(*bytes, profile);
    // A profile that says "not a member" (missing, unreadable, a level byte gone to 0, a file cut short)
    // beside a member's files was damaged: the player stays a member, at level 1, so that the first
    // visit's registration never writes the starter data over the player's collection and decks.
    if (profile.tournamentLevel == 0 && filesOfAMember(dataDir)) profile.tournamentLevel = 1;
}

bool saveProfile(const std::filesystem::path& dataDir, const PlayerProfile& profile) {
    return writeSaveFile(dataDir, kProfileFile, profileValues(profile));
}

void loadDeckLeaders(const std::filesystem::path& dataDir, DeckLeaders& leaders) {
    leaders.fill(0);
    if (const auto bytes = readSaveFile(dataDir, kDeckListFile)) readDeckLeaderBytes(*bytes, leaders);
}

std::int32_t leaderOfDeck(const DeckCards& deck, std::int32_t listed) {
    const bool empty = deck == DeckCards{};
    return deck[0] == 0 && !empty ? listed : deck[0];
}

bool reconcileDeckLeaders(const std::filesystem::path& dataDir, DeckLeaders& leaders) {
    bool changed = false;
    for (int slot = 0; slot < kDeckSlots; ++slot) {
        DeckCards deck{};
        if (!loadDeck(dataDir, slot, deck)) continue;
        const std::int32_t leader = leaderOfDeck(deck, leaders[slot]);
        changed = changed || leader != leaders[slot];
        leaders[slot] = leader;
    }
    return !changed || saveDeckLeaders(dataDir, leaders);
}

bool saveDeckLeaders(const std::filesystem::path& dataDir, const DeckLeaders& leaders) {
    return writeSaveFile(dataDir, kDeckListFile, deckLeaderValues(leaders));
}

bool loadDeck(const std::filesystem::path& dataDir, const int slot, DeckCards& deck) {
    if (!isDeckSlot(slot)) return false;
    const auto bytes = readSaveFile(dataDir, deckFileName(slot));
    if (!bytes) return false;
    readDeckBytes(*bytes, deck);
    return true;
}

bool saveDeck(const std::filesystem::path& dataDir, const int slot, const DeckCards& deck,
              DeckLeaders& leaders) {
    if (!isDeckSlot(slot)) return false;
    leaders[slot] = deck[0];
    const bool deckWritten = writeSaveFile(dataDir, deckFileName(slot), deckValues(deck));
    const bool listWritten = saveDeckLeaders(dataDir, leaders);
    return deckWritten && listWritten;
}

bool clearDeck(const std::filesystem::path& dataDir, const int slot, DeckLeaders& leaders) {
    if (!isDeckSlot(slot)) return false;
    const bool deckWritten = writeSaveFile(dataDir, deckFileName(slot), deckValues(DeckCards{}));
    leaders[slot] = 0;
    const bool listWritten = saveDeckLeaders(dataDir, leaders);
    return deckWritten && listWritten;
}

} // namespace lcq
