// Backgrounds and interface sheets of the title, shop, deck editor, menus, result and tournament.
#include "generators.h"

namespace assetgen {

void generateScreens(Output& out) {
    (void)out;
}

} // namespace assetgen
