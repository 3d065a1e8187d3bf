#pragma once
// Runs the game through the replay driver on a scenario script and kills it (SIGKILL) again and again:
// after a random frame, or at a random step of a save write (creating the temporary file, writing,
// syncing, closing, renaming it over the save file, syncing the folder). After every kill the game
// starts again on the save files the kill left, as a player would start it again.
#include "soak_saves.h"

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace lcq::testing {

// How one run of the driver ended.
struct DriverRun {
    bool killed = false;
    int exitStatus = -1; // when not killed
    std::string errors;  // its standard error
};

// Where a run is killed: after frame N, or at save step N; 0 for neither.
struct KillPoint {
    long long frame = 0, saveStep = 0;
    std::string describe() const;
};

class KillHarness {
  public:
    // A fresh copy of the game folder with the scenario's save files (SCRIPT.data) in DATA/.
    KillHarness(const std::filesystem::path& script, std::uint32_t seed);
    ~KillHarness();

    // How many frames and save steps the whole script takes from the current save files (in a copy).
    bool measure(long long& frames, long long& saveSteps);
    // A kill point among them.
    KillPoint choose(long long frames, long long saveSteps);
    // Runs the script once on the game folder, with the game's random seed `gameSeed` (without drawing
    // when `drawn` is false).
    DriverRun run(const KillPoint& kill, std::uint32_t gameSeed, bool drawn = true);
    // Puts the scenario's save files back, for a scenario that has used up what it spends.
    void startAgain();
    // Starts the game on the folder and ends it after its first frames, as a player starting it again
    // after a kill and quitting at the title.
    DriverRun restart();

    std::filesystem::path dataDir() const { return folder_ / "DATA"; }

  private:
    void makeFolder(const std::filesystem::path& folder) const;
    DriverRun runIn(const std::filesystem::path& folder, const std::vector<std::string>& options,
                    const std::filesystem::path& script) const;

    std::filesystem::path script_, folder_, scratch_;
    std::mt19937 random_;
};

// The seed of a run's kill points: LCQ_KILL_SEED, else the clock's; the rounds: LCQ_KILL_ROUNDS,
// else `rounds`.
std::uint32_t killSeed();
int killRounds(int rounds);

} // namespace lcq::testing
