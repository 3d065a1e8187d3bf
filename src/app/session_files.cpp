#include "app/session_files.h"

#include "save/save_file.h"
#include "save/save_names.h"

#include <algorithm>
#include <cstdio>

namespace lcq {

namespace fs = std::filesystem;

std::vector<std::string> sessionSaveFileNames() {
    std::vector<std::string> names{kLimitsFile,         kJoinDateFile,   kStatsFile,   kProfileFile,
                                   kItemCollectionFile, kTournamentFile, kDeckListFile};
    for (int slot = 0; slot < 8; ++slot)
        names.push_back(deckFileName(slot));
    for (int series = 1; series <= 10; ++series)
        names.push_back(seriesFileName(series));
    return names;
}

namespace {

enum class NameState { Free, Taken, Unknown };

// Taken when anything, a file, a folder or a link (even one pointing nowhere), has the name; unknown when
// the folder cannot be looked into (no permission, an I/O error).
NameState nameState(const fs::path& path) {
    std::error_code ec;
    const fs::file_type type = fs::symlink_status(path, ec).type();
    if (type == fs::file_type::not_found) return NameState::Free;
    return type == fs::file_type::none ? NameState::Unknown : NameState::Taken;
}

// More sessions than this in one second means something else fills the folder: no recording then.
constexpr int kMaxSessionsASecond = 1000;

SessionFiles sessionFilesNamed(const fs::path& replaysDir, const std::string& name) {
    return SessionFiles{name, replaysDir / (name + ".replay"), replaysDir / (name + ".data"),
                        replaysDir / (name + ".log"), replaysDir / (name + ".crash.txt")};
}

} // namespace

std::optional<SessionFiles> newSessionFiles(const fs::path& replaysDir, const LocalDateTime& when) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", when.year, when.month, when.day,
                  when.hour, when.minute, when.second);
    // Every file of the session is made new, so none of its names may be taken.
    for (int n = 1; n <= kMaxSessionsASecond; ++n) {
        const SessionFiles files =
            sessionFilesNamed(replaysDir, n == 1 ? stamp : stamp + ("-" + std::to_string(n)));
        bool free = true;
        for (const fs::path* path : {&files.script, &files.saves, &files.messages, &files.crashReport}) {
            const NameState state = nameState(*path);
            if (state == NameState::Unknown) return std::nullopt;
            free = free && state == NameState::Free;
        }
        if (free) return files;
    }
    return std::nullopt;
}

bool copySaveFiles(const fs::path& dataDir, const fs::path& savesDir) {
    std::error_code ec;
    // A folder of its own, made now: the copies are new files, never written through a link.
    if (!fs::create_directory(savesDir, ec)) return false;
    for (const std::string& name : sessionSaveFileNames()) {
        if (!fs::is_regular_file(dataDir / name, ec)) continue;
        fs::copy_file(dataDir / name, savesDir / name, ec);
        if (ec) return false;
    }
    return true;
}

bool installSaveFiles(const fs::path& savesDir, const fs::path& dataDir) {
    std::error_code ec;
    if (!fs::is_directory(savesDir, ec)) return false;
    // A save a kill interrupted in this folder is no part of the session's files.
    fs::remove(dataDir / kCommitRecordName, ec);
    for (const std::string& name : sessionSaveFileNames()) {
        fs::remove(dataDir / name, ec);
        if (ec) return false;
        if (!fs::is_regular_file(savesDir / name, ec)) continue;
        fs::copy_file(savesDir / name, dataDir / name, fs::copy_options::overwrite_existing, ec);
        if (ec) return false;
    }
    return true;
}

void pruneSessions(const fs::path& replaysDir, int keep, const std::string& current) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(replaysDir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().stem().string();
        if (it->path().extension() == ".replay" && name != current) names.push_back(name);
    }
    // The session starting now is always kept; of the others, the newest keep - 1. The names are the
    // sessions' start times, so they sort oldest first (a clock once set ahead makes older sessions
    // look newer, never the current one go).
    const std::size_t others = keep > 1 ? std::size_t(keep - 1) : 0;
    if (names.size() <= others) return;
    std::sort(names.begin(), names.end());
    for (std::size_t i = 0; i + others < names.size(); ++i) {
        const std::string& n = names[i];
        for (const char* suffix : {".replay", ".log", ".crash.txt"})
            fs::remove(replaysDir / (n + suffix), ec);
        fs::remove_all(replaysDir / (n + ".data"), ec);
    }
}

} // namespace lcq
