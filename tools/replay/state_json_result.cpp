// The match being prepared and the battle result screen, as JSON.
#include "state/game.h"
#include "state_sections.h"

namespace lcq::replay {

// Combines the match being prepared with the result screen's rating into one flat object.
// versusSpeeds is a two-element array with the player's speed first and the opponent's second.
nlohmann::json resultJson(const Game& g) {
    const MatchState& m = g.match;
    const BattleResult& r = g.result.rating;
    // Each figure text is added through its data() pointer, so the array holds one JSON string per
    // entry, in the record's order.
    nlohmann::json figureTexts = nlohmann::json::array();
    for (const auto& text : r.figureTexts)
        figureTexts.push_back(text.data());
    return nlohmann::json{{"chosenDeck", m.chosenDeck},
                          {"deck", m.deck},
                          {"versusSpeeds", {m.versusSpeedPlayer, m.versusSpeedOpponent}},
                          {"won", r.won},
                          {"grades", r.grades},
                          {"scoreSum", r.scoreSum},
                          {"rankIndex", r.rankIndex},
                          {"pointsEarned", r.pointsEarned},
                          {"figureTexts", figureTexts},
                          {"pointsText", r.pointsText.data()}};
}

} // namespace lcq::replay
