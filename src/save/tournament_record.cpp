/*
 * Answers questions about a tournament kind: whether it is valid, how many entrants it has, and
 * which round means a win.
 */
#include "save/tournament_record.h"

namespace lcq {

bool isTournamentKind(const int kind) {
    return kind >= 0 && kind < kTournamentKindCount;
}

int entrantCount(const int kind) {
    return (kind == 1 || kind == 5) ? 4 : 8;
}

int winningRound(const int kind) {
    return entrantCount(kind) == 4 ? 3 : 4;
}

} // namespace lcq
