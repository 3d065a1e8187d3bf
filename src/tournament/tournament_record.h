#pragma once
// The tournament under way: its kind, the round the player plays next, the seven opponents and
// the seven match results. Twelve-plus integers kept in one block so a scene entry clears it at once.
#include <array>
#include <cstdint>

namespace lcq {

struct TournamentRecord {
    std::int32_t tournamentKind = 0;
    std::int32_t roundCounter = 0;
    std::array<std::int32_t, 7> opponents{}; // opponentCode of opponents 1..7, 0 when not in use
    std::array<std::int32_t, 7> matchResults{}; // 0 not yet played, 1 upper entrant won, 2 lower won
};

} // namespace lcq
