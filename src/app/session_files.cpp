#include "app/session_files.h"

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

SessionFiles newSessionFiles(const fs::path& replaysDir, const LocalDateTime& when) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", when.year, when.month, when.day,
                  when.hour, when.minute, when.second);
    std::string name = stamp;
    std::error_code ec;
    for (int n = 2;
         fs::exists(replaysDir / (name + ".replay"), ec) || fs::exists(replaysDir / (name + ".data"), ec);
         ++n)
        name = std::string(stamp) + "-" + std::to_string(n);
    return SessionFiles{name, replaysDir / (name + ".replay"), replaysDir / (name + ".data"),
                        replaysDir / (name + ".log"), replaysDir / (name + ".crash.txt")};
}

bool copySaveFiles(const fs::path& dataDir, const fs::path& savesDir) {
    std::error_code ec;
    fs::create_directories(savesDir, ec);
    if (ec) return false;
    for (const std::string& name : sessionSaveFileNames()) {
        if (!fs::is_regular_file(dataDir / name, ec)) continue;
        fs::copy_file(dataDir / name, savesDir / name, fs::copy_options::overwrite_existing, ec);
        if (ec) return false;
    }
    return true;
}

bool installSaveFiles(const fs::path& savesDir, const fs::path& dataDir) {
    std::error_code ec;
    if (!fs::is_directory(savesDir, ec)) return false;
    for (const std::string& name : sessionSaveFileNames()) {
        fs::remove(dataDir / name, ec);
        if (ec) return false;
        if (!fs::is_regular_file(savesDir / name, ec)) continue;
        fs::copy_file(savesDir / name, dataDir / name, fs::copy_options::overwrite_existing, ec);
        if (ec) return false;
    }
    return true;
}

void pruneSessions(const fs::path& replaysDir, int keep) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(replaysDir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".replay") names.push_back(it->path().stem().string());
    if (int(names.size()) <= keep) return;
    // The names are the sessions' start times, so they sort oldest first.
    std::sort(names.begin(), names.end());
    for (std::size_t i = 0; i + std::size_t(keep) < names.size(); ++i) {
        const std::string& n = names[i];
        for (const char* suffix : {".replay", ".log", ".crash.txt"})
            fs::remove(replaysDir / (n + suffix), ec);
        fs::remove_all(replaysDir / (n + ".data"), ec);
    }
}

} // namespace lcq
