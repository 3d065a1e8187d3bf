#pragma once
// The records the catalogue builds: a character card, an item card and the catalogue limits.
#include <array>
#include <cstdint>

namespace lcq {

enum AbilityTrigger : std::int32_t {
    kTriggerNone = 0,
    kTriggerSummoned = 1,
    kTriggerLifeReduced = 2,
    kTriggerAttackSucceeded = 3,
    kTriggerBlockSucceeded = 4,
    kTriggerDefeated = 5,
    kTriggerAttacks = 6,
    kTriggerBlocks = 7,
    kTriggerLevelUp = 8,
};

struct CharacterCard {
    std::int32_t number = 0;
    std::int32_t series = 0;
    std::int32_t level = 0;
    std::int32_t cost = 0;
    std::int32_t bp = 0;
    std::int32_t bpLv1 = 0;
    std::int32_t bpLv2 = 0;
    std::int32_t abilityLv1 = 0;
    std::int32_t abilityLv2 = 0;
    std::int32_t cardState = 0;
    std::int32_t tiredTurns = 0;
};

struct ItemCard {
    std::int32_t number = 0;
    std::int32_t kind = 0;
    std::int32_t used = 0;
};

// Thirteen values: seriesCount, seriesSize of series 1..10, characterTotal, itemTotal.
struct CatalogueLimits {
    std::array<std::int32_t, 13> values{3, 12, 8, 8, 0, 0, 0, 0, 0, 0, 0, 28, 8};
};

} // namespace lcq
