#pragma once
// The moments the shell reads or rewrites the save files as a whole.
#include <filesystem>

namespace lcq {

struct Game;

// The folder of the save files, DATA beside the program (the game runs from its own folder).
const std::filesystem::path& saveFolder();

// Program start, before the save files are read or copied (for a session's recording): a save that a
// kill or a power cut interrupted is finished or left out whole, and its temporary files are removed.
void recoverSaveFiles();
// Program start: recoverSaveFiles, the profile, then the deck list.
void loadStartupData(Game& g);
// Writes the profile, so a changed setting or value survives the next start.
void storeProfile(const Game& g);
// The options screen's data initialisation: progress, points, stamps, decks and collection reset,
// both switches back on, files rewritten.
void initialiseAllGameData(Game& g);

} // namespace lcq
