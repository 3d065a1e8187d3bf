// Reads a game folder's save files through the save layer, as the next start of the game reads them (a
// save a kill interrupted is finished or left out first), and prints what the kill test checks:
//   whole 1|0    every file the capsule machine writes holds all of its values
//   owned N      character cards owned in the collection files
//   points N, wp N, drawn N (cards drawn from the machine, by the statistics)
// Usage: lcq_shop_save_probe DATA_FOLDER
#include "save/save_data.h"
#include "save/save_file.h"
#include "save/save_names.h"

#include <cstdio>
#include <string>

namespace {

// A file the game wrote whole decodes to exactly its number of values.
bool whole(const std::filesystem::path& dir, const std::string& name, std::size_t values) {
    const auto bytes = lcq::readSaveFile(dir, name);
    return bytes && lcq::decodeSaveBytes(*bytes).size() == values;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lcq_shop_save_probe DATA_FOLDER\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const bool recovered = lcq::recoverSaveFolder(dir);
    bool complete = recovered && whole(dir, lcq::kProfileFile, 14) && whole(dir, lcq::kStatsFile, 50);
    int owned = 0;
    for (int series = 1; series <= 3; ++series) {
        complete = complete && whole(dir, lcq::seriesFileName(series), 12);
        for (const int flag : lcq::loadSeriesFlags(dir, series))
            owned += flag;
    }
    lcq::PlayerProfile profile;
    lcq::loadProfile(dir, profile);
    const auto stats = lcq::loadStats(dir);
    std::printf("whole %d\nowned %d\npoints %d\nwp %d\ndrawn %d\n", complete ? 1 : 0, owned, profile.points,
                profile.wpBalance, stats ? stats->cardsDrawn : -1);
    return 0;
}
