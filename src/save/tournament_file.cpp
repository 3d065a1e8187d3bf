// The tournament under way.
#include "save/save_data.h"
#include "save/save_formats.h"
#include "save/save_names.h"

namespace lcq {

void loadTournament(const std::filesystem::path& dataDir, TournamentRecord& record) {
    const auto bytes = readSaveFile(dataDir, kTournamentFile);
    // A missing file clears the record to its defaults, just as an unknown kind does in
    // tournamentFromBytes.
    record = bytes ? tournamentFromBytes(*bytes) : TournamentRecord{};
}

bool saveTournament(const std::filesystem::path& dataDir, const TournamentRecord& record) {
    return writeSaveFile(dataDir, kTournamentFile, tournamentValues(record));
}

} // namespace lcq
