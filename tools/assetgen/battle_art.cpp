// Battle pieces: stages, plates, counters, digits, banners, effects, dice, buttons of the battle.
#include "generators.h"

namespace assetgen {

void generateBattleArt(Output& out) {
    (void)out;
}

} // namespace assetgen
