#pragma once
// What the card shop's screens keep while the game runs: the hub's dialogue, the capsule machine,
// the packs and the showcase.
#include <cstdint>

namespace lcq {

struct ShopState {
    std::int32_t dialogueLine = 0;
};

} // namespace lcq
