#pragma once
// The tournament under way: its kind, the round the player plays next, the seven opponents and
// the seven match results. Twelve-plus integers kept in one block so a scene entry clears it at once.
#include <array>
#include <cstdint>

namespace lcq {

struct TournamentRecord {
    std::int32_t tournamentKind = 0;
    std::int32_t roundCounter = 0;
    std::array<std::int32_t, 7> opponents{};    // opponentCode of opponents 1..7, 0 when not in use
    std::array<std::int32_t, 7> matchResults{}; // 0 not yet played, 1 upper entrant won, 2 lower won
};

// Kinds 0..5: the regular tournament, the beginners', intermediate and advanced tournaments, and the
// national qualifier and final.
inline constexpr int kTournamentKindCount = 6;

bool isTournamentKind(int kind);

// 4 for the beginners' tournament and the national final, 8 for the others.
int entrantCount(int kind);

// The roundCounter that means the player has won: 3 with four entrants, 4 with eight.
int winningRound(int kind);

} // namespace lcq
