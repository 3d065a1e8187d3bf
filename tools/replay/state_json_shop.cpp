// What the shop's screens keep, as JSON.
#include "game.h"
#include "state_sections.h"

namespace lcq::replay {

nlohmann::json shopJson(const Game& g) {
    const ShopState& s = g.shop;
    return nlohmann::json{{"dialogueLine", s.dialogueLine}};
}

} // namespace lcq::replay
