// Character and item cards, portraits, field pictures, card backs and slots.
#include "generators.h"

namespace assetgen {

void generateCards(Output& out) {
    (void)out;
}

} // namespace assetgen
