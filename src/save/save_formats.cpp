/*
 * Turns the bytes of each save file into the game's records and back. Each reader decodes the
 * bytes into values with decodeSaveBytes, then picks fields at fixed offsets through the local
 * helpers, so a short file leaves the missing fields at zero or at their earlier value. A value
 * out of range is kept out, clamped or emptied, depending on the helper. Each writer appends the
 * same fields in the same order as a plain value list, ready for writeSaveFile to encode.
 */
#include "save/save_formats.h"

#include "cards/catalogue.h"

#include <algorithm>

namespace lcq {
namespace {

// pdata1 layout.
constexpr std::size_t kStatsWins = 0;
constexpr std::size_t kStatsLosses = 4;
constexpr std::size_t kStatsRanks = 8; // rank r at 8 + 4r
constexpr std::size_t kStatsCharactersOwned = 28;
constexpr std::size_t kStatsItemsOwned = 30;
constexpr std::size_t kStatsCardsDrawn = 31;
constexpr std::size_t kStatsLearned = 35;
constexpr std::size_t kStatsPointsEarned = 39;
constexpr std::size_t kStatsDuplicatePoints = 43;
constexpr std::size_t kStatsValues = 50; // the last three always 0

// pdata2 layout.
constexpr std::size_t kProfileTournamentLevel = 0;
constexpr std::size_t kProfilePoints = 1;
constexpr std::size_t kProfileWp = 4;
constexpr std::size_t kProfileStamps = 7;
constexpr std::size_t kProfileComLevel = 9;
constexpr std::size_t kProfileBgm = 10;
constexpr std::size_t kProfileVoice = 11;
constexpr std::size_t kProfilePats = 12;

// savet layout.
constexpr std::size_t kTournamentOpponents = 2;
constexpr std::size_t kTournamentResults = 9;

// A missing or short counter reads as 0. A byte above 9 can push the sum past four digits (values
// 9,9,9,12 give 10002), so the cap bounds it.
int counterAt(const SaveValues& values, const std::size_t offset, const int digits, const int cap) {
    return std::min(digitsAt(values, offset, digits).value_or(0), cap);
}

// Sets `field` from the value at index when it is present and within first..last.
void readRanged(const SaveValues& values, const std::size_t index, const int first, const int last,
                std::int32_t& field) {
    // An absent or out-of-range value leaves the field untouched, so the default the caller set
    // stays.
    const std::optional<int> value = valueAt(values, index);
    if (value && *value >= first && *value <= last) field = *value;
}

// Sets `field` from the value at index when it is present, a value out of first..last read as the
// nearest one of them.
void readNearest(const SaveValues& values, const std::size_t index, const int first, const int last,
                 std::int32_t& field) {
    // For example, a stored 9 with bounds 0..6 reads as 6.
    if (const std::optional<int> value = valueAt(values, index)) field = std::clamp(*value, first, last);
}

// Unlike counterAt, a file too short for every digit leaves the field as it was rather than
// setting 0. Points stored as 0,4,5 at offset 1 read as 45.
void readCounter(const SaveValues& values, const std::size_t offset, const int digits, const int cap,
                 std::int32_t& field) {
    if (const std::optional<int> counter = digitsAt(values, offset, digits)) field = std::min(*counter, cap);
}

// A stored card number: the value − 30 when that is a card accepted by `isCard`, else 0 (empty).
template <typename IsCard> int cardAt(const int stored, IsCard isCard) {
    // A stored value below the offset gives a negative number, which isCard rejects, so the slot
    // reads as empty.
    const int number = stored - kCardOffset;
    return isCard(number) ? number : 0;
}

// An empty slot (0) is written as kCardOffset itself, which cardAt reads back as 0.
int storedCard(const int number) {
    return number + kCardOffset;
}

} // namespace

CatalogueLimits limitsFromBytes(const ByteSpan bytes) {
    const SaveValues values = decodeSaveBytes(bytes);
    CatalogueLimits limits;
    // Values past the end of limits are ignored; the missing ones keep CatalogueLimits' defaults
    // before sanitiseLimits checks them.
    for (std::size_t i = 0; i < limits.values.size() && i < values.size(); ++i)
        limits.values[i] = values[i];
    return sanitiseLimits(limits);
}

JoinDate joinDateFromBytes(const ByteSpan bytes) {
    const SaveValues values = decodeSaveBytes(bytes);
    if (values.size() < 3) return JoinDate{};
    // The day is stored with the card offset, so a raw day value below it falls below 1 and fails
    // the check.
    const JoinDate date{values[0], values[1], values[2] - kCardOffset};
    const bool known =
        date.year <= 99 && date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31;
    return known ? date : JoinDate{};
}

SaveValues joinDateValues(const LocalDateTime& today) {
    // The double modulo keeps the stored year in 0..99 even for a negative year: -1 gives -1 % 100
    // = -1, then 99.
    return {((today.year % 100) + 100) % 100, today.month, today.day + kCardOffset};
}

PlayerStats statsFromBytes(const ByteSpan bytes) {
    const SaveValues values = decodeSaveBytes(bytes);
    PlayerStats stats;
    stats.wins = counterAt(values, kStatsWins, 4, kCounterCap);
    stats.losses = counterAt(values, kStatsLosses, 4, kCounterCap);
    for (int r = 0; r < kRankCount; ++r)
        stats.rankCounts[r] = counterAt(values, kStatsRanks + 4 * r, 4, kCounterCap);
    stats.characterCardsOwned = counterAt(values, kStatsCharactersOwned, 2, kCharacterOwnedCap);
    // Held in a single value, not decimal digits, and not capped when read.
    stats.itemCardsOwned = valueAt(values, kStatsItemsOwned).value_or(0);
    stats.cardsDrawn = counterAt(values, kStatsCardsDrawn, 4, kCounterCap);
    stats.learnedCount = counterAt(values, kStatsLearned, 4, kCounterCap);
    stats.pointsEarned = counterAt(values, kStatsPointsEarned, 4, kCounterCap);
    stats.duplicatePointsReceived = counterAt(values, kStatsDuplicatePoints, 4, kCounterCap);
    return stats;
}

SaveValues statsValues(const PlayerStats& stats) {
    SaveValues values;
    values.reserve(kStatsValues);
    // The fields are appended in sequence while statsFromBytes reads them at fixed offsets; the
    // two agree only while the rank counts fill exactly the 20 values from 8 to 27.
    appendDigits(values, stats.wins, 4);
    appendDigits(values, stats.losses, 4);
    for (const std::int32_t count : stats.rankCounts)
        appendDigits(values, count, 4);
    appendDigits(values, stats.characterCardsOwned, 2);
    // Pushed raw; encodeSaveValues clamps it to 0..255.
    values.push_back(stats.itemCardsOwned);
    appendDigits(values, stats.cardsDrawn, 4);
    appendDigits(values, stats.learnedCount, 4);
    appendDigits(values, stats.pointsEarned, 4);
    appendDigits(values, stats.duplicatePointsReceived, 4);
    // The fields end at index 46; resize pads indices 47 to 49 with zeros.
    values.resize(kStatsValues, 0);
    return values;
}

void readProfileBytes(const ByteSpan bytes, PlayerProfile& profile) {
    const SaveValues values = decodeSaveBytes(bytes);
    readNearest(values, kProfileTournamentLevel, 0, 6, profile.tournamentLevel);
    // A three-digit field at 1..3, so points above 999 are written as 999 by appendDigits and read
    // back capped the same way.
    readCounter(values, kProfilePoints, 3, 999, profile.points);
    readCounter(values, kProfileWp, 3, 999, profile.wpBalance);
    readCounter(values, kProfileStamps, 2, kMaxStampCount, profile.stampCount);
    readNearest(values, kProfileComLevel, 0, 6, profile.comLevel);
    // Any stored value above 1 reads as enabled.
    readNearest(values, kProfileBgm, 0, 1, profile.bgmEnabled);
    readNearest(values, kProfileVoice, 0, 1, profile.voiceEnabled);
    readCounter(values, kProfilePats, 2, 99, profile.patCount);
}

SaveValues profileValues(const PlayerProfile& profile) {
    SaveValues values;
    // Level and switches are pushed raw; the readers clamp them back into range.
    values.push_back(profile.tournamentLevel);
    appendDigits(values, profile.points, 3);
    appendDigits(values, profile.wpBalance, 3);
    appendDigits(values, profile.stampCount, 2);
    values.push_back(profile.comLevel);
    values.push_back(profile.bgmEnabled);
    values.push_back(profile.voiceEnabled);
    appendDigits(values, profile.patCount, 2);
    return values;
}

void readDeckLeaderBytes(const ByteSpan bytes, DeckLeaders& leaders) {
    const SaveValues values = decodeSaveBytes(bytes);
    // Fewer stored values than leaders leave the remaining leaders unchanged.
    for (std::size_t k = 0; k < leaders.size() && k < values.size(); ++k)
        leaders[k] = cardAt(values[k], isCharacterNumber);
}

SaveValues deckLeaderValues(const DeckLeaders& leaders) {
    SaveValues values;
    for (const std::int32_t leader : leaders)
        values.push_back(storedCard(leader));
    return values;
}

void readDeckBytes(const ByteSpan bytes, DeckCards& deck) {
    const SaveValues values = decodeSaveBytes(bytes);
    for (std::size_t i = 0; i < deck.size() && i < values.size(); ++i)
        deck[i] =
            i < kDeckCharacters ? cardAt(values[i], isCharacterNumber) : cardAt(values[i], isItemNumber);
}

SaveValues deckValues(const DeckCards& deck) {
    SaveValues values;
    for (const std::int32_t card : deck)
        values.push_back(storedCard(card));
    return values;
}

CollectionFlags collectionFromBytes(const ByteSpan bytes) {
    const SaveValues values = decodeSaveBytes(bytes);
    CollectionFlags flags{};
    for (std::size_t i = 0; i < flags.size() && i < values.size(); ++i)
        flags[i] = values[i] != 0 ? 1 : 0;
    return flags;
}

SaveValues collectionValues(const CollectionFlags& flags) {
    SaveValues values;
    for (const std::int32_t flag : flags)
        values.push_back(flag != 0 ? 1 : 0);
    return values;
}

TournamentRecord tournamentFromBytes(const ByteSpan bytes) {
    const SaveValues values = decodeSaveBytes(bytes);
    TournamentRecord record;
    readRanged(values, 0, 0, kTournamentKindCount - 1, record.tournamentKind);
    // An absent or unknown kind discards the whole record. The kind is read before the round
    // because the round's upper bound depends on it.
    if (!valueAt(values, 0) || !isTournamentKind(values[0])) return TournamentRecord{};
    readRanged(values, 1, 0, winningRound(record.tournamentKind), record.roundCounter);
    for (std::size_t i = 0; i < record.opponents.size(); ++i) {
        // An absent opponent keeps its default; a present value that is not a character becomes 0.
        if (const std::optional<int> stored = valueAt(values, kTournamentOpponents + i))
            record.opponents[i] = cardAt(*stored, isCharacterNumber);
    }
    for (std::size_t i = 0; i < record.matchResults.size(); ++i)
        readRanged(values, kTournamentResults + i, 0, 2, record.matchResults[i]);
    return record;
}

SaveValues tournamentValues(const TournamentRecord& record) {
    // Results follow the opponents directly, starting at index 2 + opponents.size(); this matches
    // kTournamentResults (9) only while there are seven opponents.
    SaveValues values{record.tournamentKind, record.roundCounter};
    for (const std::int32_t opponent : record.opponents)
        values.push_back(storedCard(opponent));
    for (const std::int32_t result : record.matchResults)
        values.push_back(result);
    return values;
}

} // namespace lcq
