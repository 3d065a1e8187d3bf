#pragma once
// The game state as JSON, named after the game's own records and fields.
#include "platform/sdl_platform.h"
#include "recording_platform.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <vector>

namespace lcq {
struct Game;
}

namespace lcq::replay {

struct FrameInfo {
    long long frame = 0;
    long long millis = 0;
    bool running = true;
    long long wallMillis = 0; // the wall clock: the game's time divided by the pace
};

// The whole state, or with `only` the one member of that name (an empty object when there is none).
nlohmann::json gameStateJson(const Game& g, const SdlPlatform& sdl, const RecordingPlatform& rec,
                             const std::vector<StartedSound>& sounds, const FrameInfo& info,
                             std::string_view only = {});

} // namespace lcq::replay
