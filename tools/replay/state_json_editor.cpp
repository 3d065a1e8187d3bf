// What the deck editor keeps, as JSON.
#include "game.h"
#include "state_sections.h"

namespace lcq::replay {

nlohmann::json editorJson(const Game& g) {
    const EditorState& e = g.editor;
    return nlohmann::json{{"editDeck", e.editDeck}};
}

} // namespace lcq::replay
