// pdata0, the join date: a known date or 99/99/99, and a known date survives being written again.
#include "fuzz_check.h"
#include "save/save_formats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, const std::size_t size) {
    const lcq::JoinDate date = lcq::joinDateFromBytes({data, size});
    const bool unknown = date.year == 99 && date.month == 99 && date.day == 99;
    if (unknown) return 0;
    FUZZ_CHECK(date.year >= 0 && date.year <= 99);
    FUZZ_CHECK(date.month >= 1 && date.month <= 12);
    FUZZ_CHECK(date.day >= 1 && date.day <= 31);
    const lcq::SaveBytes stored = lcq::encodeSaveValues(
        lcq::joinDateValues(lcq::LocalDateTime{2000 + date.year, date.month, date.day}));
    const lcq::JoinDate again = lcq::joinDateFromBytes(stored);
    FUZZ_CHECK(again.year == date.year && again.month == date.month && again.day == date.day);
    return 0;
}
