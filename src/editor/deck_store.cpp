// Writing a deck slot from the editor: the deck file and the deck list change together or not at all.
#include "editor/editor_internal.h"
#include "engine/save_action.h"
#include "save/save_data.h"
#include "state/game.h"

namespace lcq {

bool storeDeck(Game& g, Platform& p, const int slot, const DeckCards& deck) {
    const std::filesystem::path& dir = editorDataDir();
    const bool empty = deck == DeckCards{};
    return runSaveAction(g, p, [&] {
        if (empty)
            clearDeck(dir, slot, g.deckLeaders);
        else
            saveDeck(dir, slot, deck, g.deckLeaders);
    });
}

} // namespace lcq
