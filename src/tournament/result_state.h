#pragma once
// The battle result screen's working values, kept until the next battle.
#include "tournament/rating.h"

#include <cstdint>

namespace lcq {

struct ResultState {
    BattleResult rating; // computed at the first click on the result screen
    // The stamp a learned battle earned, numbered from 0, kept in the profile as the COM learns the
    // battle and shown on the stamp card afterwards; -1 when no stamp was earned (a full card).
    std::int32_t newStamp = -1;
};

} // namespace lcq
