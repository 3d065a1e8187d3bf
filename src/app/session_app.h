#pragma once
// The game program's two ways to run: playing (recorded into replays/ unless turned off) and
// watching a recorded session in the window.
#include <filesystem>
#include <string>

namespace lcq {

struct PlayOptions {
    bool record = true;
    int language = -1;            // a language for this run (Language), -1 the comfort settings' own
    std::string noDisplayMessage; // what to say when no display opens; empty: the general advice
    int speed = 0;                // a watch's game speed (1, 2 or 4), 0 the comfort settings' own
};

// Plays the game from the current folder (the game folder); the program's exit status.
int playGame(const PlayOptions& options);
// Shows the session of `script` in the window, in a scratch folder holding the session's save files,
// so the player's own saves are never touched. It plays at the game speed of the player's comfort
// settings, or at `options.speed` when that is given, and faster while Space is held, as the game does.
int watchSession(const std::filesystem::path& script, const PlayOptions& options);

// The program's version, as reports name it.
const char* programVersion();

} // namespace lcq
