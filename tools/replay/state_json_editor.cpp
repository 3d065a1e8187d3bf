// What the deck editor keeps, as JSON.
#include "state/game.h"
#include "state_sections.h"

namespace lcq::replay {

// Builds the editor's section of the state dump. chosenCount is read from shell.sceneCounter and
// listPage from the Game itself. The other six keys come from g.editor under their own names.
nlohmann::json editorJson(const Game& g) {
    const EditorState& e = g.editor;
    return nlohmann::json{{"editDeck", e.editDeck},
                          {"selectedDeck", e.selectedDeck},
                          {"chosenCount", g.shell.sceneCounter},
                          {"listPage", g.listPage},
                          {"costRuleFailed", e.costRuleFailed},
                          {"replacePosition", e.replacePosition},
                          {"editorMessage", e.editorMessage},
                          {"editorMessageTimer", e.editorMessageTimer}};
}

} // namespace lcq::replay
