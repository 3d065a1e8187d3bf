#pragma once
// The layout of every save file, as conversions between a file's bytes and the game's records.
// Readers accept any bytes: values the game could not work with are replaced as described at each.
#include "cards/card_types.h"
#include "platform/platform.h"
#include "save/profile.h"
#include "save/save_file.h"
#include "save/tournament_record.h"

#include <span>

namespace lcq {

inline constexpr int kCounterCap = 9999; // four-digit counters
inline constexpr int kCharacterOwnedCap = 99;
inline constexpr int kMaxStampCount = 48;
inline constexpr int kCardOffset = 30; // card numbers and the join date's day are stored + 30

using ByteSpan = std::span<const std::uint8_t>;

// sys0: thirteen values, one byte each. Missing values keep their standard value; the result is
// checked by sanitiseLimits.
CatalogueLimits limitsFromBytes(ByteSpan bytes);

// pdata0: year modulo 100, month, day + 30. A short file or a date outside 0..99 / 1..12 / 1..31
// reads as unknown (99, 99, 99), as a missing file does.
JoinDate joinDateFromBytes(ByteSpan bytes);
SaveValues joinDateValues(const LocalDateTime& today);

// pdata1: counters as decimal digits (fifty bytes). A counter whose digits are cut off by the end
// of the file reads 0; a counter read above its cap reads as the cap.
PlayerStats statsFromBytes(ByteSpan bytes);
SaveValues statsValues(const PlayerStats& stats);

// pdata2: reads into `profile` the fields the file holds. A level, a COM level or a switch out of
// its range reads as the nearest value in range (a damaged level 200 is 6, a switch 7 is on), so
// that no damaged byte makes a member a newcomer; counters are capped at what the game allows (999
// points and wp, 48 stamps, 99 pats).
void readProfileBytes(ByteSpan bytes, PlayerProfile& profile);
SaveValues profileValues(const PlayerProfile& profile);

// ddata0: eight leaders + 30. A leader that is not a character card reads as an empty slot (0);
// a slot the file does not reach keeps its value.
void readDeckLeaderBytes(ByteSpan bytes, DeckLeaders& leaders);
SaveValues deckLeaderValues(const DeckLeaders& leaders);

// ddata1..8: seven characters and three items, each + 30. A number that is not a card of its kind
// reads as an empty place (0); a place the file does not reach keeps its value.
void readDeckBytes(ByteSpan bytes, DeckCards& deck);
SaveValues deckValues(const DeckCards& deck);

// card0..card9, card10: twelve owned flags; any non-zero byte is owned (1), a missing one not.
CollectionFlags collectionFromBytes(ByteSpan bytes);
SaveValues collectionValues(const CollectionFlags& flags);

// savet: kind, round, seven opponents + 30, seven results. An unknown kind makes the whole record
// read as a missing file does (all 0); a round past the kind's winning round, an opponent that is
// not a character card, or a result other than 0, 1, 2 reads 0.
TournamentRecord tournamentFromBytes(ByteSpan bytes);
SaveValues tournamentValues(const TournamentRecord& record);

} // namespace lcq
