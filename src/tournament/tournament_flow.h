#pragma once
// A tournament from the entry to its end: drawing the opponents, entering each match's result, and
// the player's next opponent. The record lives in its save file and is reloaded before every change.
#include "save/profile.h"
#include "save/tournament_record.h"

#include <filesystem>

namespace lcq {

class Platform;

// Draws the opponents (pairwise different, never 7, 10, 17, 22, 26 or 27; three for the national
// final, seven otherwise) and writes a new record of that kind: round 1, no results. Returns it.
TournamentRecord createTournament(const std::filesystem::path& dataDir, Platform& random, int kind);

// After one of the player's matches: reloads the record, enters the player's result and draws the
// other matches of that round (and, after a loss, of the rounds the player no longer plays), then
// moves roundCounter on (a win) or to 0 (a loss) and writes the record back. A loss in the national
// final sets tournamentLevel to 4 and writes the profile. `record` receives the new record.
void advanceTournament(const std::filesystem::path& dataDir, Platform& random, bool won,
                       TournamentRecord& record, PlayerProfile& profile);

// True once the player is out (round 0) or has won (the kind's winning round).
bool isTournamentOver(const TournamentRecord& record);

// The bracket position (1..7) of the player's next opponent, by the round and the results so far.
int nextOpponentPosition(const TournamentRecord& record);

} // namespace lcq
