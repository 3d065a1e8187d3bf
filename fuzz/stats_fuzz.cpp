// pdata1, the statistics: every counter within its cap, and what was read is written back unchanged.
#include "fuzz_check.h"
#include "save/save_formats.h"

namespace {

// Equal only when each listed counter matches; rankCounts is compared as a whole container, so its
// length and every entry must match.
bool sameStats(const lcq::PlayerStats& a, const lcq::PlayerStats& b) {
    return a.wins == b.wins && a.losses == b.losses && a.rankCounts == b.rankCounts &&
           a.characterCardsOwned == b.characterCardsOwned && a.itemCardsOwned == b.itemCardsOwned &&
           a.cardsDrawn == b.cardsDrawn && a.learnedCount == b.learnedCount &&
           a.pointsEarned == b.pointsEarned && a.duplicatePointsReceived == b.duplicatePointsReceived;
}

// Inclusive at both ends: withinCap(0, cap) and withinCap(cap, cap) hold, withinCap(-1, cap) and
// withinCap(cap + 1, cap) do not.
bool withinCap(const int counter, const int cap) {
    return counter >= 0 && counter <= cap;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, const std::size_t size) {
    const lcq::PlayerStats stats = lcq::statsFromBytes({data, size});
    FUZZ_CHECK(withinCap(stats.wins, lcq::kCounterCap) && withinCap(stats.losses, lcq::kCounterCap));
    for (const int count : stats.rankCounts)
        FUZZ_CHECK(withinCap(count, lcq::kCounterCap));
    FUZZ_CHECK(withinCap(stats.characterCardsOwned, lcq::kCharacterOwnedCap));
    // Item cards owned have their own fixed cap of 255 rather than the shared counter cap.
    FUZZ_CHECK(withinCap(stats.itemCardsOwned, 255));
    FUZZ_CHECK(withinCap(stats.cardsDrawn, lcq::kCounterCap) &&
               withinCap(stats.learnedCount, lcq::kCounterCap));
    FUZZ_CHECK(withinCap(stats.pointsEarned, lcq::kCounterCap));
    FUZZ_CHECK(withinCap(stats.duplicatePointsReceived, lcq::kCounterCap));
    const lcq::SaveValues values = lcq::statsValues(stats);
    // The stats always write as exactly 50 values, whatever the counters hold.
    FUZZ_CHECK(values.size() == 50);
    // Read back from those encoded values, the stats must match what was first read.
    FUZZ_CHECK(sameStats(lcq::statsFromBytes(lcq::encodeSaveValues(values)), stats));
    return 0;
}
