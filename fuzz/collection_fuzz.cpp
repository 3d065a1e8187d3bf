// card0..card10, the collection: twelve flags, each 0 or 1, kept by a round trip.
#include "fuzz_check.h"
#include "save/save_formats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, const std::size_t size) {
    const lcq::CollectionFlags flags = lcq::collectionFromBytes({data, size});
    for (const int flag : flags)
        FUZZ_CHECK(flag == 0 || flag == 1);
    FUZZ_CHECK(lcq::collectionFromBytes(lcq::encodeSaveValues(lcq::collectionValues(flags))) == flags);
    return 0;
}
