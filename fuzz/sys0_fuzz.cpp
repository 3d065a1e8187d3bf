// sys0, the catalogue limits: whatever the file holds, the limits describe a catalogue the game can
// walk, and every collection place lies inside a collection file.
#include "cards/catalogue.h"
#include "fuzz_check.h"
#include "save/save_formats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, const std::size_t size) {
    const lcq::CatalogueLimits limits = lcq::limitsFromBytes({data, size});
    const int series = lcq::seriesCount(limits);
    FUZZ_CHECK(series >= 1 && series <= lcq::kMaxSeries);
    int counted = 0;
    for (int s = 1; s <= series; ++s) {
        FUZZ_CHECK(lcq::seriesSize(limits, s) >= 0 && lcq::seriesSize(limits, s) <= lcq::kCollectionFlags);
        counted += lcq::seriesSize(limits, s);
    }
    FUZZ_CHECK(counted <= lcq::kCharacterCount);
    const int characters = limits.values[lcq::kLimitCharacterTotal];
    FUZZ_CHECK(characters >= 8 && characters <= lcq::kCharacterCount);
    const int items = limits.values[lcq::kLimitItemTotal];
    FUZZ_CHECK(items >= 1 && items <= lcq::kItemCount);
    for (int s = 0; s <= lcq::kMaxSeries + 1; ++s) {
        for (int card = -1; card <= lcq::kCharacterCount + 1; ++card) {
            const int position = lcq::collectionPosition(limits, s, card);
            FUZZ_CHECK(position >= -1 && position < lcq::kCollectionFlags);
        }
    }
    const int owner = lcq::seriesOfCard(limits, 1);
    FUZZ_CHECK(owner >= 0 && owner <= series);
    return 0;
}
