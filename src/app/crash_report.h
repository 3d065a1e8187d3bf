#pragma once
// What the game leaves behind when it fails: a short report beside the session's recording with the
// program's version, the scene and step it was in, the frame, the last 50 lines of its messages and
// the recording to send with it. The game's messages (its standard error) are copied into a log
// file as they are written, so the report can quote them even after a crash.
#include <cstddef>
#include <filesystem>
#include <string>

namespace lcq {

struct Game;

inline constexpr int kReportedMessageLines = 50;

struct CrashReportSetup {
    const Game* game = nullptr;
    const long long* frames = nullptr; // frames run so far, or null
    std::string version;
    std::filesystem::path report;   // where the report goes
    std::filesystem::path messages; // the log the messages are copied to
    std::string replay;             // the files to attach, as the player sees them
};

// Copies everything written to standard error into `log` too, until stopMessageLog(). False when
// the copy cannot be set up (messages then go to standard error only).
bool startMessageLog(const std::filesystem::path& log);
void stopMessageLog();

// Catches SIGSEGV, SIGABRT, SIGBUS, SIGFPE and SIGILL: the handler writes the report with plain
// system calls, then lets the signal end the program as it would have.
void installCrashReport(const CrashReportSetup& setup);
void removeCrashReport();
// Writes the report for a failure the game noticed itself (a picture that would not load).
void writeFailureReport(const char* reason);

// Where the last `lines` lines of `text` start (0 when it has fewer). Plain code without library
// calls, so that the signal handler may use it.
std::size_t tailStart(const char* text, std::size_t size, int lines);

} // namespace lcq
