// The catalogue limits, which the game reads but never writes.
#include "cards/catalogue.h"
#include "save/save_data.h"
#include "save/save_formats.h"
#include "save/save_names.h"

namespace lcq {

CatalogueLimits loadCatalogueLimits(const std::filesystem::path& dataDir) {
    const auto bytes = readSaveFile(dataDir, kLimitsFile);
    return bytes ? limitsFromBytes(*bytes) : CatalogueLimits{};
}

int catalogueLimit(const std::filesystem::path& dataDir, const int index) {
    const CatalogueLimits limits = loadCatalogueLimits(dataDir);
    return (index >= 0 && index < static_cast<int>(limits.values.size())) ? limits.values[index] : 0;
}

} // namespace lcq
