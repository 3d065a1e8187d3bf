#pragma once
// Kills an action at every step of its save, to show that its files reach the disk together. The
// action runs in a child process that ends itself at the chosen step, as a power cut would, from the
// state the test prepared; the folder is then recovered as the next start does (recoverSaveFolder)
// and must hold exactly the save files before the action or those after it, with no temporary file
// or commit record left. The folder is put back as it was before each kill.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace lcq::testing {

struct KillSweep {
    long long steps = 0;             // save steps the whole action takes
    int before = 0, after = 0;       // kills that left the files before, after the action
    std::vector<std::string> broken; // kills that left anything else, described
};

KillSweep sweepKills(const std::filesystem::path& dataDir, const std::function<void()>& act);

} // namespace lcq::testing
