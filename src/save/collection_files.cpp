// The collection: one owned flag per card, a file per series and one for the item cards.
#include "cards/catalogue.h"
#include "save/save_data.h"
#include "save/save_formats.h"
#include "save/save_names.h"

#include <algorithm>

namespace lcq {
namespace {

// A missing or unreadable file gives no value, so each caller picks its own default; readable
// bytes go to collectionFromBytes as they are.
std::optional<CollectionFlags> readFlags(const std::filesystem::path& dataDir, const std::string& name) {
    const auto bytes = readSaveFile(dataDir, name);
    if (!bytes) return std::nullopt;
    return collectionFromBytes(*bytes);
}

// The upper bound comes from the loaded catalogue limits, not from kMaxSeries as in
// loadSeriesFlags.
bool isCountedSeries(const CatalogueLimits& limits, const int series) {
    return series >= 1 && series <= seriesCount(limits);
}

} // namespace

CollectionAdd addToCollection(const std::filesystem::path& dataDir, const int series, const int card) {
    const CatalogueLimits limits = loadCatalogueLimits(dataDir);
    // An uncounted series gets -1, so it leaves through the same negative-position exit as any
    // position collectionPosition rejects, and nothing is written.
    const int position = isCountedSeries(limits, series) ? collectionPosition(limits, series, card) : -1;
    if (position < 0) return CollectionAdd::kDuplicate;
    // With no file yet, counting starts from all-zero flags, so the first card added creates the
    // series file.
    CollectionFlags flags = readFlags(dataDir, seriesFileName(series)).value_or(CollectionFlags{});
    if (flags[position] != 0) return CollectionAdd::kDuplicate;
    flags[position] = 1;
    writeSaveFile(dataDir, seriesFileName(series), collectionValues(flags));
    return CollectionAdd::kNew;
}

bool isSeriesComplete(const std::filesystem::path& dataDir, const int series) {
    const CatalogueLimits limits = loadCatalogueLimits(dataDir);
    if (!isCountedSeries(limits, series)) return false;
    const std::optional<CollectionFlags> flags = readFlags(dataDir, seriesFileName(series));
    if (!flags) return false;
    // Only the first seriesSize flags count: with a size of 8, flags 8 to 11 are never looked at.
    const auto owned = flags->begin() + seriesSize(limits, series);
    return std::all_of(flags->begin(), owned, [](const std::int32_t flag) { return flag != 0; });
}

std::array<std::int32_t, 7> readShopCardFlags(const std::filesystem::path& dataDir) {
    const CollectionFlags series1 = loadSeriesFlags(dataDir, 1);
    const CollectionFlags series2 = loadSeriesFlags(dataDir, 2);
    const CollectionFlags series3 = loadSeriesFlags(dataDir, 3);
    // Each flag comes from a fixed position in series 1, 2 or 3; a missing series file reads all
    // zero, so its cards read as not owned.
    return {series1[0], series1[6], series1[9], series2[0], series2[4], series3[1], series3[6]};
}

CollectionFlags loadSeriesFlags(const std::filesystem::path& dataDir, const int series) {
    // Checked against kMaxSeries only, not the catalogue limits, so a series beyond seriesCount
    // still has its file read.
    if (series < 1 || series > kMaxSeries) return CollectionFlags{};
    return readFlags(dataDir, seriesFileName(series)).value_or(CollectionFlags{});
}

CollectionFlags loadItemFlags(const std::filesystem::path& dataDir) {
    return readFlags(dataDir, kItemCollectionFile).value_or(CollectionFlags{});
}

} // namespace lcq
