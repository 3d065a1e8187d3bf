/*
 * Runs a save action once in a forked child to count its save steps and snapshot the save files
 * after it. It then runs the action again once per step, with the child ending itself at that
 * step. After each kill the folder is recovered with recoverSaveFolder and compared with the
 * before and after snapshots. It is also checked for a leftover commit record or .tmp files, then
 * put back as it was. StepCounter hooks into the save layer through ScopedWriteFaults for the
 * child's whole run, and the child reports its count back through a pipe.
 */
#include "kill_sweep.h"

#include "save/save_data.h"
#include "save/save_file.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>

namespace lcq::testing {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::optional<std::string>>; // nothing for a missing file

// Counts the save steps, and ends the process before step `killAt` runs (0: never).
class StepCounter : public WriteFaults {
  public:
    explicit StepCounter(const long long killAt) : killAt_(killAt) {}
    // Each call counts one step; _exit(0) skips destructors and buffered output, and exit status 0
    // is what runInChild reads as a kill.
    int failure(WriteStep, const fs::path&) override {
        if (++steps_ == killAt_) ::_exit(0);
        return 0;
    }
    long long steps() const { return steps_; }

  private:
    long long killAt_;
    long long steps_ = 0;
    // Declared last, so it is set up after the counters and torn down first when the counter is
    // destroyed.
    ScopedWriteFaults scope_{*this};
};

Files saveFiles(const fs::path& dataDir) {
    Files files;
    for (const std::string& name : saveFileNames()) {
        std::ifstream in(dataDir / name, std::ios::binary);
        // A file that cannot be opened is stored as nullopt, so a missing file and an empty one
        // compare as different.
        files[name] = in ? std::optional<std::string>(std::string(std::istreambuf_iterator<char>(in), {}))
                         : std::nullopt;
    }
    return files;
}

std::set<std::string> entries(const fs::path& dataDir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dataDir))
        names.insert(entry.path().filename().string());
    return names;
}

// The save files as they were, and nothing the action made beside them (temporary files, the commit
// record, a backup folder).
void putBack(const fs::path& dataDir, const Files& files, const std::set<std::string>& names) {
    // Anything absent from the earlier listing is removed, folders included.
    for (const std::string& name : entries(dataDir))
        if (!names.count(name)) fs::remove_all(dataDir / name);
    for (const auto& [name, bytes] : files) {
        fs::remove(dataDir / name);
        // Files that were missing before are removed and stay missing.
        if (bytes) std::ofstream(dataDir / name, std::ios::binary) << *bytes;
    }
}

// Runs the action in a child ending itself at `killAt`; the steps it took when it was not ended, -1
// when it was.
long long runInChild(const std::function<void()>& act, const long long killAt) {
    int pipeFds[2];
    // -2 marks a harness failure, apart from -1 for a kill and from a real count.
    if (::pipe(pipeFds) != 0) return -2;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        StepCounter counter(killAt);
        act();
        const long long steps = counter.steps();
        // Exit status 1 after a sent report and 2 after a failed write, which leaves 0 for
        // StepCounter's kill.
        const bool sent = ::write(pipeFds[1], &steps, sizeof steps) == sizeof steps;
        ::_exit(sent ? 1 : 2);
    }
    ::close(pipeFds[1]);
    long long steps = -2;
    // A killed child closes the pipe without writing, so read sees end of file and got stays
    // false.
    const bool got = ::read(pipeFds[0], &steps, sizeof steps) == sizeof steps;
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A zero exit means StepCounter ended the child, whatever was read.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return -1;
    return got ? steps : -2;
}

} // namespace

KillSweep sweepKills(const fs::path& dataDir, const std::function<void()>& act) {
    KillSweep sweep;
    const Files before = saveFiles(dataDir);
    const std::set<std::string> names = entries(dataDir);
    // killAt 0 never matches, because the count starts at 1, so this run finishes and gives the
    // total number of steps.
    sweep.steps = runInChild(act, 0);
    const Files after = saveFiles(dataDir);
    putBack(dataDir, before, names);
    // steps is -2 on a harness failure and 0 when no step ran; either of these, or unchanged
    // files, leaves nothing to sweep.
    if (sweep.steps <= 0 || after == before) {
        sweep.broken.push_back("the action saved nothing");
        return sweep;
    }
    for (long long step = 1; step <= sweep.steps; ++step) {
        const std::string where =
            "killed at step " + std::to_string(step) + " of " + std::to_string(sweep.steps);
        // A missing kill is only recorded; recovery and the comparison still run for this step.
        if (runInChild(act, step) != -1) sweep.broken.push_back(where + ": not killed");
        ::testing::internal::CaptureStderr();
        const bool recovered = recoverSaveFolder(dataDir);
        ::testing::internal::GetCapturedStderr();
        const Files now = saveFiles(dataDir);
        if (!recovered) sweep.broken.push_back(where + ": the next start could not finish the save");
        // Each step adds to before, to after or to broken, so when no other fault is listed,
        // before + after equals steps.
        if (now == before)
            ++sweep.before;
        else if (now == after)
            ++sweep.after;
        else
            sweep.broken.push_back(where + ": the save files are neither as before nor as after the action");
        for (const std::string& name : entries(dataDir))
            if (!names.count(name) && (name == kCommitRecordName || name.find(".tmp") != std::string::npos))
                sweep.broken.push_back(where + ": " + name + " is left");
        putBack(dataDir, before, names);
    }
    return sweep;
}

} // namespace lcq::testing
