#pragma once
// The program's skeleton: start-up, the frame loop and its pacing, one frame, shutdown.

namespace lcq {

class Platform;
struct Game;

// Runs the whole game; 0 after a normal end, -1 when the platform cannot start, 1 when a picture
// failed to load and ended the game.
int runProgram(Game& g, Platform& p);
// Start-up up to the loop (caption, screen, colours, colour key); false when the platform fails.
bool startProgram(Game& g, Platform& p);
// One pass of the loop: quit keys, clicks, the deck list's Delete key, the game speed's key, update, the
// click areas handed to the platform, drawing, present.
void runFrame(Game& g, Platform& p);
// Releases music and battle sounds and the platform; returns the program's result.
int shutdownProgram(Game& g, Platform& p);

// The frame sleep from the average of 30 measured present intervals: 16 - average, never negative.
int frameSleepFor(int averageMs);
// The boot scene's first frame: measure 30 presents and set frameSleepMs.
void calibrateFramePacing(Game& g, Platform& p);

} // namespace lcq
