/*
 * Runs the replay driver as a child process on a throwaway game folder and stops it at a chosen
 * frame or save step. The constructor builds the folder from the game template plus any fixture
 * data that sits beside the script. measure() replays a copy of that folder with an unreachable
 * kill point, so the driver reports how many frames and save steps the script has. choose() then
 * draws a kill point within those counts, and run() replays with it. restart() starts the game
 * again in the folder the killed run left behind, and startAgain() rebuilds the folder for the
 * next round. The random sequence comes from LCQ_KILL_SEED, or from the clock when that variable
 * is unset.
 */
#include "kill_harness.h"
#include "build_paths.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

// Declared here so that posix_spawn can hand the child the current environment.
extern char** environ;

namespace lcq::testing {

namespace fs = std::filesystem;

namespace {

// A memory-backed folder where there is one: every save write syncs, which is slow on a disk.
fs::path temporaryFolder(const char* name) {
    const fs::path base = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
    std::string pattern = (base / (std::string(name) + "-XXXXXX")).string();
    // An empty path marks a failed mkdtemp.
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that is missing or cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The driver's report of a run that was never killed: "not killed: F frames, S save steps".
bool readReport(const std::string& errors, long long& frames, long long& saveSteps) {
    const std::size_t at = errors.find("not killed: ");
    // The scan starts at the marker, so any earlier text on stderr is skipped, and it succeeds
    // only if both numbers are read.
    return at != std::string::npos &&
           std::sscanf(errors.c_str() + at, "not killed: %lld frames, %lld save steps", &frames,
                       &saveSteps) == 2;
}

long long environmentNumber(const char* name, long long otherwise) {
    const char* value = std::getenv(name);
    // An unset or empty variable takes the fallback; a value that is not a number parses to 0
    // through strtoll.
    if (!value || !*value) return otherwise;
    return std::strtoll(value, nullptr, 10);
}

} // namespace

std::string KillPoint::describe() const {
    // A frame takes precedence when both are set, though choose() only ever sets one.
    if (frame > 0) return "killed after frame " + std::to_string(frame);
    if (saveStep > 0) return "killed at save step " + std::to_string(saveStep);
    return "not killed";
}

std::uint32_t killSeed() {
    // Without LCQ_KILL_SEED the seed is the current time in whole seconds, cut to 32 bits, so each
    // run differs unless the variable pins it.
    const long long now = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
    return std::uint32_t(environmentNumber("LCQ_KILL_SEED", now));
}

int killRounds(int rounds) {
    return int(environmentNumber("LCQ_KILL_ROUNDS", rounds));
}

// folder_ is the game folder that runs and restarts share, and scratch_ holds the measuring copy
// and the captured stderr; random_ drives only the choice of kill points.
KillHarness::KillHarness(const fs::path& script, std::uint32_t seed)
    : script_(script), folder_(temporaryFolder("lcq-kill")), scratch_(temporaryFolder("lcq-kill-scratch")),
      random_(seed) {
    makeFolder(folder_);
}

KillHarness::~KillHarness() {
    std::error_code ec;
    // The error_code overloads keep the destructor from throwing if a folder is already gone or
    // was never made.
    fs::remove_all(folder_, ec);
    fs::remove_all(scratch_, ec);
}

void KillHarness::makeFolder(const fs::path& folder) const {
    std::error_code ec;
    // Wiping first means nothing from an earlier run survives the rebuild.
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    fs::copy(lcq::testing::gameFolderTemplate(), folder,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::path fixture = script_;
    // A script such as foo.replay pairs with a fixture folder foo.data, whose contents overlay the
    // template's DATA folder.
    fixture.replace_extension(".data");
    if (fs::exists(fixture))
        fs::copy(fixture, folder / "DATA",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void KillHarness::startAgain() {
    makeFolder(folder_);
}

DriverRun KillHarness::restart() {
    // Used after a kill: it starts the game again, without rendering, on whatever the killed run
    // left in the folder.
    return runIn(folder_, {"--no-render"}, lcq::testing::checkoutPath("tests/kill") / "start.replay");
}

bool KillHarness::measure(long long& frames, long long& saveSteps) {
    const fs::path copy = scratch_ / "measure";
    std::error_code ec;
    fs::remove_all(copy, ec);
    // Measuring on a copy leaves folder_ exactly as it was for the run that follows.
    fs::copy(folder_, copy, fs::copy_options::recursive);
    // Kill points far beyond the script arm the switch without using it, so that the driver reports.
    const DriverRun r = runIn(copy, {"--kill-at-frame", "999999999", "--seed", "1"}, script_);
    // The counts are trusted only from a normal, unkilled run that exits with 0 and prints a
    // report the scan can read.
    return !r.killed && r.exitStatus == 0 && readReport(r.errors, frames, saveSteps);
}

KillPoint KillHarness::choose(long long frames, long long saveSteps) {
    KillPoint k;
    // Two kills in three land inside a save write, where a torn or half-done save would show.
    if (random_() % 3 != 0 && saveSteps > 0)
        k.saveStep = 1 + static_cast<long long>(random_() % std::uint64_t(saveSteps));
    else
        k.frame = 1 + static_cast<long long>(random_() % std::uint64_t(std::max(1LL, frames)));
    return k;
}

DriverRun KillHarness::run(const KillPoint& kill, std::uint32_t gameSeed, const bool drawn) {
    std::vector<std::string> options = {"--seed", std::to_string(gameSeed)};
    // Rendering is skipped unless the caller asks for a drawn run.
    if (!drawn) options.push_back("--no-render");
    if (kill.frame > 0) options.insert(options.end(), {"--kill-at-frame", std::to_string(kill.frame)});
    if (kill.saveStep > 0)
        options.insert(options.end(), {"--kill-at-save-step", std::to_string(kill.saveStep)});
    return runIn(folder_, options, script_);
}

DriverRun KillHarness::runIn(const fs::path& folder, const std::vector<std::string>& options,
                             const fs::path& script) const {
    // The date is fixed, so every run sees the same day whatever the real clock says.
    std::vector<std::string> words = {lcq::testing::replayDriver().string(), "--game-dir", folder.string(),
                                      "--date", "2013-10-05"};
    words.insert(words.end(), options.begin(), options.end());
    // The script path always comes last, after every option.
    words.push_back(script.string());
    std::vector<char*> argv;
    // argv points into the strings in words, so words must outlive the spawn.
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    const fs::path errors = scratch_ / "errors.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Stdout is discarded, and stderr goes to a file that is truncated on each run so that only
    // this run's report is read.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    DriverRun r;
    // posix_spawn does not search PATH, so argv[0] must be the driver's full path.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        // On a failed spawn, killed stays false and exitStatus keeps its default, so measure()
        // reads this as a failure.
        r.errors = "cannot start the replay driver";
        return r;
    }
    int status = 0;
    // The wait is retried when a signal interrupts it, so the status always belongs to the
    // finished child.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Only SIGKILL counts as a kill; any other signal leaves exitStatus at -1 and killed false.
    r.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    r.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.errors = contents(errors);
    return r;
}

} // namespace lcq::testing
