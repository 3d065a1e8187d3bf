// Copies of the save files, kept before anything writes over a player's progress.
#include "cards/catalogue.h"
#include "platform/game_path.h"
#include "save/save_data.h"
#include "save/save_file.h"
#include "save/save_file_io.h"
#include "save/save_names.h"

#include <cstdio>
#include <system_error>

namespace lcq {

const std::vector<std::string>& saveFileNames() {
    // Built once, on the first call: the fixed files, then one per deck slot from 0 and one per
    // series from 1, then items and tournament.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all{kJoinDateFile, kStatsFile, kProfileFile, kDeckListFile};
        for (int slot = 0; slot < kDeckSlots; ++slot)
            all.push_back(deckFileName(slot));
        for (int series = 1; series <= kMaxSeries; ++series)
            all.push_back(seriesFileName(series));
        all.push_back(kItemCollectionFile);
        all.push_back(kTournamentFile);
        return all;
    }();
    return names;
}

bool backUpSaveFiles(const std::filesystem::path& dataDir, const LocalDateTime& now) {
    std::vector<std::pair<std::string, SaveBytes>> kept;
    for (const std::string& name : saveFileNames()) {
        std::optional<SaveBytes> bytes = readSaveFile(dataDir, name);
        // Missing or empty files are not copied; with none to copy no folder is made and the
        // backup counts as done.
        if (bytes && !bytes->empty()) kept.emplace_back(name, std::move(*bytes));
    }
    if (kept.empty()) return true;

    char stamp[64];
    // Fields are zero-padded into backup-YYYYMMDD-HHMMSS from the caller's time.
    std::snprintf(stamp, sizeof stamp, "backup-%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
    std::filesystem::path folder = dataDir / stamp;
    std::error_code error;
    // A taken name gets -2, -3 and so on up to -999; past that create_directory below fails on the
    // existing folder.
    for (int n = 2; std::filesystem::exists(folder, error) && n < 1000; ++n)
        folder = dataDir / (std::string(stamp) + "-" + std::to_string(n));
    if (!std::filesystem::create_directory(folder, error)) {
        std::fprintf(stderr, "lcq: could not make the backup folder %s: %s\n", utf8Path(folder).c_str(),
                     error.message().c_str());
        // A full disk is told apart from any other refusal.
        noteSaveProblem(error == std::errc::no_space_on_device ? SaveProblem::kNoRoom
                                                               : SaveProblem::kRefused);
        return false;
    }
    // Files are written in saveFileNames order into the new folder.
    for (const auto& [name, bytes] : kept) {
        if (writeSaveBytesNow(folder, name, bytes)) continue;
        // A copy the disk refuses leaves no half-made backup behind.
        std::filesystem::remove_all(folder, error);
        return false;
    }
    return true;
}

} // namespace lcq
