#pragma once
// The game's scene table: the one place that knows every screen.

namespace lcq {

// Hands the game's scene table and the screens' click areas to the engine; the programs do it at start
// (startProgram), the tests before their first case.
void useGameScenes();

} // namespace lcq
