/*
 * Binds every save routine to the relative path DATA, resolved against the working directory.
 * Startup recovers interrupted saves before reading the profile and deck leaders, then reconciles
 * the leaders against the folder.
 */
#include "engine/save_startup.h"

#include "save/save_data.h"
#include "save/save_file.h"
#include "state/game.h"

namespace lcq {

namespace {
const std::filesystem::path kDataDir = "DATA";
}

const std::filesystem::path& saveFolder() {
    return kDataDir;
}

void recoverSaveFiles() {
    recoverSaveFolder(kDataDir);
}

void loadStartupData(Game& g) {
    recoverSaveFiles();
    loadProfile(kDataDir, g.profile);
    loadDeckLeaders(kDataDir, g.deckLeaders);
    reconcileDeckLeaders(kDataDir, g.deckLeaders);
}

void storeProfile(const Game& g) {
    saveProfile(kDataDir, g.profile);
}

void initialiseAllGameData(Game& g) {
    initialiseAllData(kDataDir, g.profile, g.deckLeaders);
}

} // namespace lcq
