// What the shop's screens keep, as JSON.
#include "state/game.h"
#include "state_sections.h"

namespace lcq::replay {

// Gathers the shop screens' state into one object. drawnCard becomes a nested object holding its
// number, new flag and duplicate points; every other field keeps its record name.
nlohmann::json shopJson(const Game& g) {
    const ShopState& s = g.shop;
    // Each member line is turned into a std::string before it is added, so the array holds one
    // JSON string per line, in order.
    nlohmann::json lines = nlohmann::json::array();
    for (const auto& line : s.memberLines)
        lines.push_back(std::string(line.data()));
    return nlohmann::json{
        {"dialogueLine", s.dialogueLine},
        {"shownWpBalance", s.shownWpBalance},
        {"chosenKind", s.chosenKind},
        {"seriesPanels", s.seriesPanels},
        {"capsuleSeries", s.capsuleSeries},
        {"inCapsuleZone", s.inCapsuleZone},
        {"packKind", s.packKind},
        {"rareFlag", s.rareFlag},
        {"drawnCard",
         {{"number", s.drawnCard.number},
          {"isNew", s.drawnCard.isNew},
          {"duplicatePoints", s.drawnCard.duplicatePoints}}},
        {"shopCardFlags", s.shopCardFlags},
        {"highlightedSlot", s.highlightedSlot},
        {"memberLines", lines},
    };
}

} // namespace lcq::replay
