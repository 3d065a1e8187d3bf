// The manual pages and the battle help pages.
#include "generators.h"

namespace assetgen {

void generatePages(Output& out) {
    (void)out;
}

} // namespace assetgen
