/*
 * Builds the rich player's save folder with the save layer's own writers, in an order where each
 * step finds the files it needs. Statistics are created, then overwritten with fixed counts. The
 * profile takes a comLevel derived from the same learned-battle count the statistics hold. Each
 * owned character goes into its series file, the seven items are written as flags, and decks fill
 * slots 0, 1, 2 and 5 (slot 2 holds card 6 twice). Slots 3, 4, 6 and 7 are cleared, and a
 * tournament record is saved last.
 */
#include "soak_fixtures.h"

#include "cards/catalogue.h"
#include "save/com_level.h"
#include "save/save_data.h"
#include "save/save_formats.h"
#include "save/save_names.h"

namespace lcq::testing {

namespace fs = std::filesystem;

namespace {

constexpr DeckCards kStarterDeck{6, 2, 12, 14, 19, 21, 23, 1, 3, 6};

// clang-format off
constexpr int kOwnedCharacters[] = {1, 2, 3, 4, 5, 6, 8, 9, 12,   // series 1
                                    13, 14, 15, 17, 19,           // series 2
                                    21, 22, 23, 24, 26};          // series 3
// clang-format on
constexpr int kLearnedBattles = 9;

} // namespace

void writeRichPlayer(const fs::path& dir) {
    createStats(dir, LocalDateTime{2013, 10, 5});
    PlayerStats stats;
    stats.wins = 12;
    stats.losses = 9;
    stats.rankCounts = {1, 4, 7, 6, 3};
    // The count comes from the list itself (19), so the statistics agree with the collection files
    // written below.
    stats.characterCardsOwned = int(std::size(kOwnedCharacters));
    stats.itemCardsOwned = 7;
    stats.cardsDrawn = 40;
    stats.learnedCount = kLearnedBattles;
    stats.pointsEarned = 310;
    stats.duplicatePointsReceived = 22;
    writeSaveFile(dir, kStatsFile, statsValues(stats));
    PlayerProfile profile;
    profile.tournamentLevel = 3;
    profile.points = 500;
    profile.wpBalance = 250;
    profile.stampCount = 1;
    // Deriving from the same constant keeps profile and statistics consistent; the soak reports a
    // comLevel that does not follow the learned battles.
    profile.comLevel = deriveComLevel(kLearnedBattles);
    profile.voiceEnabled = 0;
    profile.patCount = 4;
    saveProfile(dir, profile);
    const CatalogueLimits limits;
    for (int card : kOwnedCharacters)
        addToCollection(dir, seriesOfCard(limits, card), card);
    CollectionFlags items{};
    // Items 1 to 7 take flag indices 0 to 6.
    for (int item = 1; item <= 7; ++item)
        items[item - 1] = 1;
    writeSaveFile(dir, kItemCollectionFile, collectionValues(items));
    DeckLeaders leaders{};
    saveDeck(dir, 0, kStarterDeck, leaders);
    saveDeck(dir, 1, {21, 3, 4, 5, 8, 9, 13, 2, 4, 5}, leaders);
    saveDeck(dir, 2, {6, 2, 12, 14, 19, 21, 6, 1, 3, 6}, leaders); // damaged: card 6 twice
    saveDeck(dir, 5, {1, 22, 9, 15, 17, 24, 26, 7, 3, 5}, leaders);
    for (int slot : {3, 4, 6, 7})
        clearDeck(dir, slot, leaders);
    // The second value is the round (1, with no match results yet), matching the round 2 record
    // elsewhere in the soak tests.
    saveTournament(dir, {2, 1, {3, 5, 8, 11, 14, 19, 24}, {}});
}

} // namespace lcq::testing
