#pragma once
// Where recorded sessions live: replays/YYYYMMDD-HHMMSS.replay in the game folder, the save files the
// session started from in replays/YYYYMMDD-HHMMSS.data/, its messages and, after a crash, its report
// beside them. Only the newest sessions are kept.
#include "platform/platform.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lcq {

inline constexpr int kKeptSessions = 20;

// The save files of DATA/ a session starts from: every file the game writes, and the catalogue
// limits it reads.
std::vector<std::string> sessionSaveFileNames();

struct SessionFiles {
    std::string name;                  // "20261215-131500"
    std::filesystem::path script;      // replays/NAME.replay
    std::filesystem::path saves;       // replays/NAME.data
    std::filesystem::path messages;    // replays/NAME.log: the game's messages
    std::filesystem::path crashReport; // replays/NAME.crash.txt, written only after a crash
};

// The names of a new session started at `when` in `replaysDir` (a second session in the same second
// gets "-2", "-3"...), none of them taken by a file, a folder or a link. None when the folder cannot be
// looked into (a name's state is unknown) or a thousand sessions of that second are there.
std::optional<SessionFiles> newSessionFiles(const std::filesystem::path& replaysDir, const LocalDateTime& when);
// Copies the save files of `dataDir` that exist into `savesDir`, a folder made new; false on a failure
// (also when `savesDir` was there already).
bool copySaveFiles(const std::filesystem::path& dataDir, const std::filesystem::path& savesDir);
// Makes `dataDir` hold exactly the save files of `savesDir`: the others are removed, and so is the commit
// record of a save a kill interrupted there. False on a failure.
bool installSaveFiles(const std::filesystem::path& savesDir, const std::filesystem::path& dataDir);
// Removes the oldest sessions of `replaysDir` (script, saves, messages, report) so that `keep` remain,
// the session named `current` (the one starting) always among them.
void pruneSessions(const std::filesystem::path& replaysDir, int keep, const std::string& current);

} // namespace lcq
