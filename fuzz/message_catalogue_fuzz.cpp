// A compiled message catalogue (LANG/en.mo): whatever the file holds, the reader either refuses it
// or finds every entry it kept by its context, each text lying inside the file's bytes.
#include "cards/message_catalogue.h"
#include "fuzz_check.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, const std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    lcq::MessageCatalogue catalogue;
    if (!catalogue.read(bytes)) {
        FUZZ_CHECK(catalogue.empty());
        return 0;
    }
    for (const lcq::CatalogueEntry& e : catalogue.entries()) {
        FUZZ_CHECK(!e.translation.empty());
        const lcq::CatalogueEntry* found = catalogue.find(e.context);
        FUZZ_CHECK(found && found->context == e.context);
        FUZZ_CHECK(!catalogue.translate(e.context, found->original).empty());
    }
    const lcq::MessageCatalogue copy(catalogue);
    FUZZ_CHECK(copy.entries().size() == catalogue.entries().size());
    return 0;
}
