// The match being prepared and the battle result screen, as JSON.
#include "game.h"
#include "state_sections.h"

namespace lcq::replay {

nlohmann::json resultJson(const Game& g) {
    const ResultState& r = g.result;
    return nlohmann::json{{"chosenDeck", g.match.chosenDeck}, {"rankIndex", r.rankIndex}};
}

} // namespace lcq::replay
