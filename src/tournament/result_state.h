#pragma once
// The battle result screen's working values, kept until the next battle.
#include <cstdint>

namespace lcq {

struct ResultState {
    std::int32_t rankIndex = 0; // 0 S, 1 A, 2 B, 3 C, 4 D
};

} // namespace lcq
