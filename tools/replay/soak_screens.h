#pragma once
// What every screen keeps, whatever the player clicked: the values shared by all screens, then the
// current screen's own, from one table of screens (the battle's are checked after every frame by
// battle_invariants.h).
#include <string>

namespace lcq {
struct Game;
}

namespace lcq::replay {

// Empty when everything holds; otherwise what broke. A scene that is no screen of the game breaks.
std::string brokenScreenInvariant(const Game& g);

} // namespace lcq::replay
