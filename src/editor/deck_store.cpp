// Writing a deck slot from the editor: the deck file and the deck list change together or not at all,
// as far as the disk allows.
#include "editor/editor_internal.h"
#include "save/save_data.h"
#include "state/game.h"

namespace lcq {

bool storeDeck(Game& g, const int slot, const DeckCards& deck) {
    const std::filesystem::path& dir = editorDataDir();
    DeckCards before{};
    loadDeck(dir, slot, before);
    const std::int32_t oldLeader = g.deckLeaders[slot];
    const bool empty = deck == DeckCards{};
    if (empty ? clearDeck(dir, slot, g.deckLeaders) : saveDeck(dir, slot, deck, g.deckLeaders)) return true;
    // One of the two files may have been written: put the deck and its leader back as they were, so
    // that a deck is neither half changed nor dropped from the list.
    saveDeck(dir, slot, before, g.deckLeaders);
    g.deckLeaders[slot] = oldLeader;
    saveDeckLeaders(dir, g.deckLeaders);
    loadDeckLeaders(dir, g.deckLeaders);
    return false;
}

} // namespace lcq
