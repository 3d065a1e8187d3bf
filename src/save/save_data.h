#pragma once
// The operations that read and write the save files in the DATA folder. Every read tolerates a
// missing or damaged file (see save_formats.h); every write replaces its file whole and atomically
// and returns false, after one line on standard error, when the file could not be written.
#include "cards/card_types.h"
#include "platform/platform.h"
#include "save/profile.h"
#include "save/tournament_record.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lcq {

// --- Profile and deck list, kept in memory while the game runs ---

// Profile defaults (levels and counters 0, both switches on, patCount unchanged), then pdata2. When
// the profile reads tournament level 0 (pdata2 missing, unreadable or damaged) beside a member's files,
// the level reads 1: a damaged profile never makes a member a newcomer. A member's files: statistics
// (pdata1) with any value not 0, or, where pdata1 cannot be read, any deck or owned card; statistics
// all 0 are the data initialisation's, whose starter decks and cards belong to no member.
void loadProfile(const std::filesystem::path& dataDir, PlayerProfile& profile);
bool saveProfile(const std::filesystem::path& dataDir, const PlayerProfile& profile);

// All eight slots empty, then ddata0.
void loadDeckLeaders(const std::filesystem::path& dataDir, DeckLeaders& leaders);
// The deck files decide when the list disagrees, as a save cut short between a deck file and the list
// leaves it: a slot whose deck file starts with another character than the list names takes that
// character, and a slot whose deck file is empty is listed empty. A deck file that is missing or
// starts with no card changes nothing. The list is written back when it changed; false only when
// that write failed.
bool reconcileDeckLeaders(const std::filesystem::path& dataDir, DeckLeaders& leaders);
// The leader the deck list should name for a deck file read whole: its first card, none for an empty
// deck, and the listed one when the first place holds no card.
std::int32_t leaderOfDeck(const DeckCards& deck, std::int32_t listed);
bool saveDeckLeaders(const std::filesystem::path& dataDir, const DeckLeaders& leaders);

// --- Decks, slots 0..7 in the files ddata1..ddata8 ---

// Reads the slot's deck into `deck`; a missing file leaves it as it was. False for a missing file or
// a slot outside 0..7.
bool loadDeck(const std::filesystem::path& dataDir, int slot, DeckCards& deck);
// leaders[slot] = the deck's first card; writes the deck file, then the deck list.
bool saveDeck(const std::filesystem::path& dataDir, int slot, const DeckCards& deck, DeckLeaders& leaders);
// Writes the slot's deck file empty and leaders[slot] = 0, then the deck list. Refusing to empty
// the last deck is the deck editor's rule, not this one's.
bool clearDeck(const std::filesystem::path& dataDir, int slot, DeckLeaders& leaders);

// --- Join date and statistics ---

// Registration: pdata0 with today's date and pdata1 with 7 character and 3 item cards owned.
bool createStats(const std::filesystem::path& dataDir, const LocalDateTime& today);

// The statistics operations read pdata1, change it, and write it back (counters capped at 9999,
// character cards owned at 99). Without a pdata1 they count from zero and write nothing. Each then
// derives comLevel from the learned battles and writes pdata2, so the new level is kept.
// mode 1 a win, 2 a loss; rankIndex 0 S .. 4 D; learn 1 when the COM learned the battle.
void recordBattle(const std::filesystem::path& dataDir, PlayerProfile& profile, int mode, int rankIndex,
                  int points, int learn);
// A special pack gave a new character card.
void countNewCharacter(const std::filesystem::path& dataDir, PlayerProfile& profile);
// A capsule draw: newCard 1 for a card not owned before, else the card's duplicatePoints are added.
void recordCapsuleDraw(const std::filesystem::path& dataDir, PlayerProfile& profile, int newCard,
                       int duplicatePoints);

// The join date, 99/99/99 when pdata0 is missing or holds no date; the statistics, nothing when pdata1
// is missing.
JoinDate loadJoinDate(const std::filesystem::path& dataDir);
std::optional<PlayerStats> loadStats(const std::filesystem::path& dataDir);

// --- Collection: series s in card<s-1>, item cards in card10 ---

enum class CollectionAdd { kNew, kDuplicate };

// Marks the card of the series as owned. kDuplicate (and nothing written) when it already was; a card
// that is not in the series changes nothing and also reads kDuplicate.
CollectionAdd addToCollection(const std::filesystem::path& dataDir, int series, int card);
// True when the series' file exists and owns the first seriesSize cards; false for a series outside
// 1..seriesCount.
bool isSeriesComplete(const std::filesystem::path& dataDir, int series);
// Owned flags (0 or 1) of the seven single cards 1, 7, 10, 13, 17, 22, 27, in that order.
std::array<std::int32_t, 7> readShopCardFlags(const std::filesystem::path& dataDir);
// The twelve flags of a series (1..10) or of the item cards; all 0 when the file is missing.
CollectionFlags loadSeriesFlags(const std::filesystem::path& dataDir, int series);
CollectionFlags loadItemFlags(const std::filesystem::path& dataDir);

// --- Tournament ---

// All fields 0, then savet.
void loadTournament(const std::filesystem::path& dataDir, TournamentRecord& record);
bool saveTournament(const std::filesystem::path& dataDir, const TournamentRecord& record);

// --- Starter data, initialisation, catalogue limits ---

// The deck list with the starter deck in slot 0, all decks, and the collection of the starter deck.
bool writeStarterData(const std::filesystem::path& dataDir, DeckLeaders& leaders);
// "データ初期化": zero join date and statistics, profile values back to the start (patCount kept),
// saveProfile, writeStarterData. The tournament file is left alone.
bool initialiseAllData(const std::filesystem::path& dataDir, PlayerProfile& profile, DeckLeaders& leaders);

// Before the starter data or the initialisation is written over a player's files: copies every save
// file that exists and is not empty into a new folder "backup-YYYYMMDD-HHMMSS" (with "-2", "-3"...
// when that name is taken) inside dataDir, each written to the disk. Nothing is made when there is
// nothing to keep. False when a copy could not be written (the folder and the copies made so far are
// then removed); the caller then writes nothing.
bool backUpSaveFiles(const std::filesystem::path& dataDir, const LocalDateTime& now);
// The names of every save file the game writes.
const std::vector<std::string>& saveFileNames();

// The catalogue limits from sys0, standard values where it is missing or unusable.
CatalogueLimits loadCatalogueLimits(const std::filesystem::path& dataDir);
// One value of the limits (index 0..12), read afresh from sys0; 0 for any other index.
int catalogueLimit(const std::filesystem::path& dataDir, int index);

} // namespace lcq
