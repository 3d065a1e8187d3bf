/*
 * Keeps a tournament's bracket in its save file. createTournament draws the opponents and writes
 * round 1. After each of the player's matches, advanceTournament reloads the record, enters the
 * player's result, draws the matches the player does not play, moves roundCounter on or to 0, and
 * saves again. isTournamentOver and nextOpponentPosition only read the record they are given, so
 * they see a result only once advanceTournament has filled that record.
 */
#include "tournament/tournament_flow.h"

#include "cards/catalogue.h"
#include "platform/platform.h"
#include "save/save_data.h"

#include <algorithm>

namespace lcq {

namespace {

// The strongest characters never enter a tournament as opponents.
bool barredOpponent(const int v) {
    return v == 7 || v == 10 || v == 17 || v == 22 || v == 26 || v == 27;
}

// Draws are cheap but unbounded in principle: after this many the remaining places are filled with
// the first allowed characters not yet drawn, so entering a tournament always ends.
constexpr int kMaxOpponentDraws = 10000;

// matchResults holds matches 1..7 at indices 0..6.
void setMatch(TournamentRecord& r, int match, int result) {
    r.matchResults[match - 1] = result;
}

// The value is stored as a match result, where 1 means the upper entrant won and 2 means the lower
// one won.
int drawWinner(Platform& random) {
    return random.GetRandom(1) + 1;
}

// Eight entrants play matches 1-4, then 5-6, then the final, match 7. A loss in round 1 draws
// matches 2..7, since the player plays no later round; a win draws only the other first-round
// matches, 2..4.
void advanceEightEntrants(TournamentRecord& r, Platform& random, bool won) {
    switch (r.roundCounter) {
    case 1:
        setMatch(r, 1, won ? 1 : 2);
        for (int m = 2; m <= (won ? 4 : 7); ++m)
            setMatch(r, m, drawWinner(random));
        break;
    case 2:
        setMatch(r, 5, won ? 1 : 2);
        for (int m = 6; m <= (won ? 6 : 7); ++m)
            setMatch(r, m, drawWinner(random));
        break;
    case 3:
        setMatch(r, 7, won ? 1 : 2);
        break;
    default:
        break;
    }
}

// Four entrants play matches 1-2 and then the final, match 5. Matches 3, 4, 6 and 7 are set to 0
// so they read as not played.
void advanceFourEntrants(TournamentRecord& r, Platform& random, bool won) {
    switch (r.roundCounter) {
    case 1:
        setMatch(r, 1, won ? 1 : 2);
        setMatch(r, 2, drawWinner(random));
        setMatch(r, 3, 0);
        setMatch(r, 4, 0);
        if (!won) {
            setMatch(r, 5, drawWinner(random));
            setMatch(r, 6, 0);
            setMatch(r, 7, 0);
        }
        break;
    case 2:
        setMatch(r, 5, won ? 1 : 2);
        setMatch(r, 6, 0);
        setMatch(r, 7, 0);
        break;
    default:
        break;
    }
}

} // namespace

TournamentRecord createTournament(const std::filesystem::path& dataDir, Platform& random, const int kind) {
    TournamentRecord r;
    r.tournamentKind = kind;
    r.roundCounter = 1;
    const int n = std::max(1, catalogueLimit(dataDir, kLimitCharacterTotal));
    const int wanted = kind == 5 ? 3 : 7;
    auto taken = [&r](int v, int count) {
        return std::find(r.opponents.begin(), r.opponents.begin() + count, v) != r.opponents.begin() + count;
    };
    int count = 0;
    for (int draws = 0; count < wanted && draws < kMaxOpponentDraws; ++draws) {
        const int v = random.GetRandom(n - 1) + 1;
        if (!barredOpponent(v) && !taken(v, count)) r.opponents[count++] = v;
    }
    // This fallback takes allowed numbers in ascending order; any entries it cannot fill stay 0.
    for (int v = 1; count < wanted && v <= kCharacterCount; ++v)
        if (!barredOpponent(v) && !taken(v, count)) r.opponents[count++] = v;
    saveTournament(dataDir, r);
    return r;
}

void advanceTournament(const std::filesystem::path& dataDir, Platform& random, const bool won,
                       TournamentRecord& record, PlayerProfile& profile) {
    loadTournament(dataDir, record);
    if (entrantCount(record.tournamentKind) == 4)
        advanceFourEntrants(record, random, won);
    else
        advanceEightEntrants(record, random, won);
    // Winning round 2 gives 3; any loss gives 0, which isTournamentOver reads as out.
    record.roundCounter = won ? record.roundCounter + 1 : 0;
    saveTournament(dataDir, record);
    if (!won && record.tournamentKind == 5) {
        profile.tournamentLevel = 4;
        saveProfile(dataDir, profile);
    }
}

bool isTournamentOver(const TournamentRecord& record) {
    return record.roundCounter == 0 || record.roundCounter >= winningRound(record.tournamentKind);
}

int nextOpponentPosition(const TournamentRecord& r) {
    switch (r.roundCounter) {
    case 1:
        return 1;
    case 2:
        return 1 + r.matchResults[1]; // opponent 2 or 3 by match 2
    case 3:
        // The final meets the winner of the other half: match 6 decides which pair it came from.
        return r.matchResults[5] == 1 ? 3 + r.matchResults[2] : 5 + r.matchResults[3];
    default:
        return 1;
    }
}

} // namespace lcq
