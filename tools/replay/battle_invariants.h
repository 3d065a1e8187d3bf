#pragma once
// What must hold in a battle after every frame, whatever the player clicked.
#include <string>

namespace lcq {
struct Game;
class SdlPlatform;
} // namespace lcq

namespace lcq::replay {

// Empty when everything holds; otherwise what broke. Only meaningful while scene 10 is shown.
std::string brokenBattleInvariant(const Game& g, const SdlPlatform& sdl);

} // namespace lcq::replay
