/*
 * Checks the save files during a soak against two snapshots: the one taken at the start and the
 * one from the previous check. readSaves reads every file twice, once as raw bytes and once
 * through the save layer's loaders as the game reads it. SaveWatch::begin must run first. check
 * and checkAfterKill then each compare a fresh snapshot with the last and make it the new last.
 * compare tests each changed file's value count and exact round trip, then the profile against
 * memory, then the decks, statistics, collection and tournament, and returns the first break
 * found.
 */
#include "soak_saves.h"

#include "cards/catalogue.h"
#include "editor/deck_rules.h"
#include "save/com_level.h"
#include "save/save_data.h"
#include "save/save_formats.h"
#include "save/save_names.h"
#include "state/game.h"

#include <algorithm>
#include <vector>

namespace lcq::replay {

namespace {

using Canonical = SaveValues (*)(ByteSpan);

// What the game writes for the record a file reads as: a file the game wrote reads back to itself.
SaveValues canonicalJoinDate(ByteSpan bytes) {
    if (bytes.size() == 3 && bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 0) return {0, 0, 0}; // initialised
    const JoinDate date = joinDateFromBytes(bytes);
    return joinDateValues(LocalDateTime{date.year, date.month, date.day});
}
SaveValues canonicalStats(ByteSpan bytes) {
    return statsValues(statsFromBytes(bytes));
}
SaveValues canonicalProfile(ByteSpan bytes) {
    PlayerProfile profile;
    readProfileBytes(bytes, profile);
    return profileValues(profile);
}
SaveValues canonicalDeckList(ByteSpan bytes) {
    DeckLeaders leaders{};
    readDeckLeaderBytes(bytes, leaders);
    return deckLeaderValues(leaders);
}
SaveValues canonicalDeck(ByteSpan bytes) {
    DeckCards deck{};
    readDeckBytes(bytes, deck);
    return deckValues(deck);
}
SaveValues canonicalCollection(ByteSpan bytes) {
    return collectionValues(collectionFromBytes(bytes));
}
SaveValues canonicalTournament(ByteSpan bytes) {
    return tournamentValues(tournamentFromBytes(bytes));
}

// A file's name, the number of values it must decode to, and the function that rebuilds, from its
// bytes, the values the game writes for that record.
struct SaveFileRule {
    std::string name;
    std::size_t values;
    Canonical canonical;
};

// clang-format off
const std::array<SaveFileRule, kSaveFileCount>& saveFileRules() {
    // Built once on first call; the position of each rule is the index used by the constants below
    // and by readSaves (profile 2, deck files 4 to 11, collections 12 to 15, tournament 16).
    static const std::array<SaveFileRule, kSaveFileCount> rules = {{
        {kJoinDateFile,        3,  canonicalJoinDate},   // 0
        {kStatsFile,           50, canonicalStats},      // 1
        {kProfileFile,         14, canonicalProfile},    // 2
        {kDeckListFile,        8,  canonicalDeckList},   // 3
        {deckFileName(0),      10, canonicalDeck},       // 4
        {deckFileName(1),      10, canonicalDeck},       // 5
        {deckFileName(2),      10, canonicalDeck},       // 6
        {deckFileName(3),      10, canonicalDeck},       // 7
        {deckFileName(4),      10, canonicalDeck},       // 8
        {deckFileName(5),      10, canonicalDeck},       // 9
        {deckFileName(6),      10, canonicalDeck},       // 10
        {deckFileName(7),      10, canonicalDeck},       // 11
        {seriesFileName(1),    12, canonicalCollection}, // 12
        {seriesFileName(2),    12, canonicalCollection}, // 13
        {seriesFileName(3),    12, canonicalCollection}, // 14
        {kItemCollectionFile,  12, canonicalCollection}, // 15
        {kTournamentFile,      16, canonicalTournament}, // 16
    }};
    return rules;
}
// clang-format on
constexpr int kFirstDeckFile = 4;
// These must match positions in saveFileRules; reordering the rules without them makes every check
// read the wrong file.
constexpr int kStatsIndex = 1;
constexpr int kFirstCollectionFile = 12;
constexpr int kTournamentIndex = 16;
// A tournament of this kind has 3 opponents, every other kind 7 (see tournamentBroken).
constexpr int kTournamentKindFive = 5;

// The profile's fields by name, for saying which one differs.
struct ProfileField {
    const char* name;
    // Read on both the in-memory profile and the one loaded from disk; lo and hi bound the
    // in-memory value inclusively.
    std::int32_t PlayerProfile::*field;
    int lo, hi;
};
// clang-format off
constexpr ProfileField kProfileFields[] = {
    {"tournamentLevel", &PlayerProfile::tournamentLevel, 0, 6},
    {"points",          &PlayerProfile::points,          0, 999},
    {"wpBalance",       &PlayerProfile::wpBalance,       0, 999},
    {"stampCount",      &PlayerProfile::stampCount,      0, 48},
    {"comLevel",        &PlayerProfile::comLevel,        0, 6},
    {"bgmEnabled",      &PlayerProfile::bgmEnabled,      0, 1},
    {"voiceEnabled",    &PlayerProfile::voiceEnabled,    0, 1},
    {"patCount",        &PlayerProfile::patCount,        0, 99},
};
// clang-format on

// The statistics' counters by name, each never to go down.
std::vector<std::pair<std::string, int>> counters(const PlayerStats& s) {
    // statsBroken pairs the before and after lists by index, so both must come from this function
    // in this order.
    std::vector<std::pair<std::string, int>> c = {{"wins", s.wins},
                                                  {"losses", s.losses},
                                                  {"characterCardsOwned", s.characterCardsOwned},
                                                  {"itemCardsOwned", s.itemCardsOwned},
                                                  {"cardsDrawn", s.cardsDrawn},
                                                  {"learnedCount", s.learnedCount},
                                                  {"pointsEarned", s.pointsEarned},
                                                  {"duplicatePointsReceived", s.duplicatePointsReceived}};
    for (int r = 0; r < kRankCount; ++r)
        c.emplace_back("rankCounts." + std::to_string(r), s.rankCounts[r]);
    return c;
}

// The statistics as the data initialisation (all 0) or a registration (the starter cards) leave them.
bool freshStats(const PlayerStats& s) {
    // Default statistics with only the owned-card counts set to one deck's characters and items;
    // comparing through statsValues makes every other field count too.
    PlayerStats registered;
    registered.characterCardsOwned = kDeckCharacters;
    registered.itemCardsOwned = kDeckItems;
    return statsValues(s) == statsValues(PlayerStats{}) || statsValues(s) == statsValues(registered);
}

bool owns(const SaveSnapshot& s, const CatalogueLimits& limits, int number, bool item) {
    // Item number n is flag n-1 of the fourth array, so item 1 is flag 0; only a flag equal to 1
    // means owned.
    if (item) return number >= 1 && number <= kCollectionFlags && s.collection[3][number - 1] == 1;
    // A character card must fall in series 1 to 3, the only series with collection files, and have
    // a non-negative position there.
    const int series = seriesOfCard(limits, number);
    if (series < 1 || series > 3) return false;
    const int position = collectionPosition(limits, series, number);
    return position >= 0 && s.collection[series - 1][position] == 1;
}

int ownedCount(const SaveSnapshot& s) {
    int n = 0;
    for (const CollectionFlags& flags : s.collection)
        n += int(std::count(flags.begin(), flags.end(), 1));
    return n;
}

// The collection a start-over leaves: exactly the cards of the starter deck in slot 0.
bool starterCollection(const SaveSnapshot& s, const CatalogueLimits& limits) {
    const DeckCards& deck = s.decks[0];
    // Deck positions below kDeckCharacters are characters and the rest items; the owned count must
    // equal the deck's size, so with every deck card owned nothing else is.
    if (!isRegistrableDeck(deck) || ownedCount(s) != kDeckCharacters + kDeckItems) return false;
    for (int k = 0; k < kDeckCharacters + kDeckItems; ++k)
        if (!owns(s, limits, deck[k], k >= kDeckCharacters)) return false;
    return true;
}

bool anyDeck(const SaveSnapshot& s) {
    // An all-zero deck is an empty slot.
    return std::any_of(s.decks.begin(), s.decks.end(), [](const DeckCards& d) { return d != DeckCards{}; });
}

std::string fileBroken(const SaveFileRule& rule, const SaveBytes& bytes) {
    // The count is checked first, so a canonical function only ever sees bytes with the expected
    // number of values.
    const std::size_t values = decodeSaveBytes(bytes).size();
    if (values != rule.values)
        return rule.name + " holds " + std::to_string(values) + " values, not " + std::to_string(rule.values);
    // Decoding to the record and re-encoding must give the same bytes; any difference means the
    // file holds something the game's own writer would not produce.
    if (encodeSaveValues(rule.canonical(bytes)) != bytes)
        return rule.name + " holds values the game never writes";
    return {};
}

std::string profileBroken(const SaveSnapshot& now, const Game& g) {
    PlayerProfile onDisk = now.profileRead; // a missing or damaged file reads as the game reads it
    // Without the file, the pats are compared against memory itself, so that field cannot differ.
    if (!now.profile) onDisk.patCount = g.profile.patCount; // a missing file leaves the pats as they were
    for (const ProfileField& f : kProfileFields) {
        // The range is tested on the in-memory value before the disk comparison, so an
        // out-of-range value is reported as such even if disk agrees.
        const int memory = g.profile.*f.field, disk = onDisk.*f.field;
        if (memory < f.lo || memory > f.hi)
            return std::string("profile ") + f.name + " " + std::to_string(memory);
        if (memory != disk)
            return std::string("profile ") + f.name + " is " + std::to_string(memory) + " but pdata2 holds " +
                   std::to_string(disk);
    }
    return {};
}

std::string decksBroken(const SaveSnapshot& start, const SaveSnapshot& last, const SaveSnapshot& now,
                        const DeckLeaders& inMemory) {
    const CatalogueLimits& limits = now.limits;
    for (int slot = 0; slot < kDeckSlots; ++slot) {
        const std::string which = "deck " + std::to_string(slot) + " on disk";
        const DeckCards& deck = now.decks[slot];
        // The leader checks run for every slot, including empty and untouched ones.
        if (inMemory[slot] != now.leaders[slot]) return "the deck list in memory differs from ddata0";
        if (now.leaders[slot] != deck[0]) return which + " does not start with its listed leader";
        // Only decks whose file changed since the start and are not empty must be legal and fully
        // owned; decks present before the run are not judged.
        const bool untouched = now.bytes[kFirstDeckFile + slot] == start.bytes[kFirstDeckFile + slot];
        if (deck == DeckCards{} || untouched) continue;
        if (!isRegistrableDeck(deck)) return which + " is not a legal deck";
        for (int k = 0; k < kDeckCharacters + kDeckItems; ++k)
            if (!owns(now, limits, deck[k], k >= kDeckCharacters))
                return which + " holds card " + std::to_string(deck[k]) + ", which is not owned";
    }
    // Decks may be emptied between checks, but not all of them when the last snapshot still had
    // one.
    if (anyDeck(last) && !anyDeck(now)) return "the last deck was emptied";
    return {};
}

// The COM's level is checked against the game's, which follows the learned battles at once.
std::string statsBroken(const SaveSnapshot& last, const SaveSnapshot& now, const Game* g, bool startOver) {
    if (!now.stats) return {};
    // Counters may fall only on a permitted start-over that left the statistics fresh; with no
    // earlier file there is nothing to compare.
    if (last.stats && !(startOver && freshStats(*now.stats))) {
        const auto before = counters(*last.stats), after = counters(*now.stats);
        for (std::size_t i = 0; i < before.size(); ++i)
            if (after[i].second < before[i].second)
                return "statistics " + before[i].first + " went down from " +
                       std::to_string(before[i].second) + " to " + std::to_string(after[i].second);
    }
    // The COM level is checked only when the statistics file changed since the last check and a
    // game is given, so not after a kill.
    const bool written = now.bytes[kStatsIndex] != last.bytes[kStatsIndex];
    if (g && written && g->profile.comLevel != deriveComLevel(now.stats->learnedCount))
        return "comLevel " + std::to_string(g->profile.comLevel) + " does not follow " +
               std::to_string(now.stats->learnedCount) + " learned battles";
    return {};
}

std::string collectionBroken(const SaveSnapshot& last, const SaveSnapshot& now, bool startOver) {
    // A permitted start-over that left the starter collection may drop cards; otherwise no flag
    // that was 1 may change, e.g. flag 0 of the first series file reports card 1 of that file.
    if (startOver && starterCollection(now, now.limits)) return {};
    for (int f = 0; f < kCollectionFiles; ++f)
        for (int i = 0; i < kCollectionFlags; ++i)
            if (last.collection[f][i] == 1 && now.collection[f][i] != 1)
                return "the collection lost card " + std::to_string(i + 1) + " of " +
                       saveFileRules()[kFirstCollectionFile + f].name;
    return {};
}

// The tournament's opponents are characters, none twice; a record changes only by a new entry or by
// the next match's result. Across a whole run (`manyActions`, as after a kill) new tournaments may have
// been entered and played several rounds on: only the same tournament must not go backwards.
std::string tournamentBroken(const SaveSnapshot& start, const SaveSnapshot& last, const SaveSnapshot& now,
                             bool manyActions) {
    const auto& bytes = now.bytes[kTournamentIndex];
    // A missing record, or one unchanged since the start, is not judged, so a record left from
    // before the run passes.
    if (!bytes || bytes == start.bytes[kTournamentIndex]) return {};
    const TournamentRecord& r = now.tournament;
    // Positions below the wanted count must hold characters and those at or past it must not.
    const int wanted = r.tournamentKind == kTournamentKindFive ? 3 : 7;
    for (int k = 0; k < 7; ++k) {
        const int v = r.opponents[k];
        if ((k < wanted) != isCharacterNumber(v)) return "savet opponent " + std::to_string(k + 1);
        // Each wanted opponent is searched for among the earlier positions only.
        if (k < wanted &&
            std::find(r.opponents.begin(), r.opponents.begin() + k, v) != r.opponents.begin() + k)
            return "savet holds opponent " + std::to_string(v) + " twice";
    }
    // The opponent checks above still apply when nothing changed since the last check; only the
    // transition checks below are skipped.
    if (bytes == last.bytes[kTournamentIndex]) return {};
    const TournamentRecord& b = last.tournament;
    // A new entry, round 1 with all results zero, may replace any earlier record.
    const bool fresh = r.roundCounter == 1 && r.matchResults == decltype(r.matchResults){};
    if (fresh) return {};
    if (r.tournamentKind != b.tournamentKind || r.opponents != b.opponents)
        return manyActions ? "" : "savet changed its tournament without a new entry";
    const bool roundWrong =
        manyActions ? r.roundCounter < b.roundCounter : r.roundCounter != b.roundCounter + 1;
    if (r.roundCounter != 0 && roundWrong)
        return "savet went from round " + std::to_string(b.roundCounter) + " to " +
               std::to_string(r.roundCounter);
    // A match result once nonzero may not change.
    for (int m = 0; m < 7; ++m)
        if (b.matchResults[m] != 0 && r.matchResults[m] != b.matchResults[m])
            return "savet changed the result of match " + std::to_string(m + 1);
    return {};
}

} // namespace

// Raw bytes are read for every rule's file name, indexed as the rules are.
SaveSnapshot readSaves(const std::filesystem::path& dataDir) {
    SaveSnapshot s;
    const auto& rules = saveFileRules();
    for (int i = 0; i < kSaveFileCount; ++i)
        s.bytes[i] = readSaveFile(dataDir, rules[i].name);
    // s.profile stays empty when the profile file is missing, which profileBroken uses to tell a
    // missing file apart.
    if (s.bytes[2]) {
        PlayerProfile profile;
        readProfileBytes(*s.bytes[2], profile);
        s.profile = profile;
    }
    // profileRead comes from the game's loader, so it holds whatever a missing or damaged file
    // reads as.
    loadProfile(dataDir, s.profileRead);
    s.stats = loadStats(dataDir);
    loadDeckLeaders(dataDir, s.leaders);
    for (int slot = 0; slot < kDeckSlots; ++slot)
        loadDeck(dataDir, slot, s.decks[slot]);
    for (int series = 1; series <= 3; ++series)
        s.collection[series - 1] = loadSeriesFlags(dataDir, series);
    s.collection[3] = loadItemFlags(dataDir);
    loadTournament(dataDir, s.tournament);
    // The catalogue limits read here are what owns uses to place character cards in their series.
    s.limits = loadCatalogueLimits(dataDir);
    return s;
}

// The first snapshot serves as both the start and the last, so the first check compares against it
// on both counts.
void SaveWatch::begin(const std::filesystem::path& dataDir) {
    dataDir_ = dataDir;
    start_ = readSaves(dataDir);
    last_ = start_;
}

std::string SaveWatch::check(const Game& g, bool mayStartOver) {
    return compare(readSaves(dataDir_), &g, mayStartOver);
}

// Without a game the profile and COM level checks are skipped, decks are checked against the
// leaders on disk, no start-over is allowed, and the tournament is judged across the whole run.
std::string SaveWatch::checkAfterKill() {
    return compare(readSaves(dataDir_), nullptr, false);
}

std::string SaveWatch::compare(SaveSnapshot now, const Game* g, bool mayStartOver) {
    const auto& rules = saveFileRules();
    std::string broken;
    // Stops at the first broken file; files whose bytes equal the start's are not format-checked.
    for (int i = 0; i < kSaveFileCount && broken.empty(); ++i) {
        if (last_.bytes[i] && !now.bytes[i]) broken = rules[i].name + " disappeared";
        if (now.bytes[i] && now.bytes[i] != start_.bytes[i]) broken = fileBroken(rules[i], *now.bytes[i]);
    }
    if (broken.empty() && g) broken = profileBroken(now, *g);
    // All four checks are evaluated every time, but only the first non-empty message is kept.
    for (const std::string& b :
         {decksBroken(start_, last_, now, g ? g->deckLeaders : now.leaders),
          statsBroken(last_, now, g, mayStartOver), collectionBroken(last_, now, mayStartOver),
          tournamentBroken(start_, last_, now, g == nullptr)})
        if (broken.empty()) broken = b;
    // The snapshot becomes the last even when something broke, so a later check compares against
    // it.
    last_ = std::move(now);
    return broken;
}

} // namespace lcq::replay
