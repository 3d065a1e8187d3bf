#pragma once
// The battle result screen's working values, kept until the next battle.
#include "tournament/rating.h"

#include <cstdint>

namespace lcq {

struct ResultState {
    BattleResult rating; // computed at the first click on the result screen
};

} // namespace lcq
