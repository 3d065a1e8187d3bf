#pragma once
// The player's comfort settings: the pace of play, the hints for right clicks and the language. All
// are off (normal pace, no hints, Japanese) until the player turns them on; engine/comfort_file keeps
// them in their own file.
#include <cstdint>

namespace lcq {

struct ComfortSettings {
    std::int32_t speed = 1;    // 1 normal, 2 or 4 times as fast
    std::int32_t hints = 0;    // 1: a line tells what a right click does where it is the only way on
    std::int32_t language = 0; // 0 Japanese, the game as it was made; 1 English
    bool operator==(const ComfortSettings&) const = default;
};

// A line shown for a moment over the screen: the game speed after its key, or with the hints on the
// reason a click was refused. The text is one of the comfort lines; nothing shows at 0 frames.
struct MomentLine {
    std::int32_t line = 0;
    std::int32_t x = 0, y = 0;
    std::int32_t framesLeft = 0;
};

} // namespace lcq
