#pragma once
// The save files as the soak reads them back through the save layer after every action, and what
// must hold from one reading to the next: every file whole and exactly as the game writes it, values
// in range, the profile on disk the one in memory, decks legal or empty and listed with their leaders,
// statistics that never go down, a collection that never shrinks, and a tournament that never goes
// backwards. Only the data initialisation and a new member's registration may start them over.
#include "cards/card_types.h"
#include "save/profile.h"
#include "save/save_file.h"
#include "save/tournament_record.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace lcq {
struct Game;
}

namespace lcq::replay {

// Every save file the game writes, in the order of saveFileNames().
inline constexpr int kSaveFileCount = 17;
inline constexpr int kCollectionFiles = 4; // series 1..3, then the item cards

struct SaveSnapshot {
    std::array<std::optional<SaveBytes>, kSaveFileCount> bytes; // nothing for a missing file
    std::optional<PlayerProfile> profile; // pdata2's own values, nothing when it is missing
    PlayerProfile profileRead;            // the profile as the game reads it at start (loadProfile)
    std::optional<PlayerStats> stats;
    DeckLeaders leaders{};
    std::array<DeckCards, kDeckSlots> decks{};
    std::array<CollectionFlags, kCollectionFiles> collection{};
    TournamentRecord tournament;
    CatalogueLimits limits; // where each card's owned flag stands
};

SaveSnapshot readSaves(const std::filesystem::path& dataDir);

class SaveWatch {
  public:
    // The files as they are when the soak begins; a file damaged before then may stay as it is.
    void begin(const std::filesystem::path& dataDir);
    // Reads the files again and compares them with the last reading; the game's profile and deck list
    // are the ones on disk. `mayStartOver`: the action was taken where all data can be initialised or
    // a new member registered. Empty when all holds.
    std::string check(const Game& g, bool mayStartOver);
    // The same after the game was killed and the save it interrupted finished or left out (as the next
    // start does), with nothing in memory to compare: a deck and its place in the deck list, like every
    // other pair of files an action writes, agree.
    std::string checkAfterKill();
    const SaveSnapshot& latest() const { return last_; }

  private:
    std::string compare(SaveSnapshot now, const Game* g, bool mayStartOver);

    std::filesystem::path dataDir_;
    SaveSnapshot start_, last_;
};

} // namespace lcq::replay
