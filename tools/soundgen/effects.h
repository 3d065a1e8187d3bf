#pragma once
// The game's 43 sound effects, SE/01 .. SE/43.
#include "dsp.h"

namespace lcq::soundgen {

inline constexpr int kEffectCount = 43;

// number is 1..kEffectCount; throws std::out_of_range otherwise.
Audio makeEffect(int number);

// A few words on where the game plays the effect, for the program's listing.
const char* effectUse(int number);

} // namespace lcq::soundgen
