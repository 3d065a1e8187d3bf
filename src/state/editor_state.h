#pragma once
// What the deck editor's screens keep while the game runs: the deck being edited, the slot it belongs
// to, the card being exchanged, the editor's message and the two shared faces of the card lists.
// How many cards have been chosen is the shell's sceneCounter; the list page is the shell's listPage.
#include "cards/card_types.h"
#include "save/profile.h"

#include <cstdint>

namespace lcq {

// Editor messages. On the character screens 1 asks for a cheap character; on the deck list 1 says the
// last deck cannot be initialised.
inline constexpr int kEditorMessageNone = 0;
inline constexpr int kEditorMessageShown = 1;

struct EditorState {
    DeckCards editDeck{};                // characters at 0..6 in choice order, items at 7..9; 0 not chosen
    std::int32_t selectedDeck = 0;       // deck slot 0..7 being edited
    std::int32_t costRuleFailed = 0;     // 1 after a choice that left no cheap character
    std::int32_t replacePosition = 0;    // deck position 0..9 being exchanged on the contents screen
    std::int32_t editorMessage = 0;      // kEditorMessageNone or kEditorMessageShown
    std::int32_t editorMessageTimer = 0; // frames the message still stays
    std::int32_t emptyFaceImage = -1;    // CC00: an empty place, a card not owned
    std::int32_t blankFaceImage = -1;    // CC00x: a list slot beyond the page's last card
    CatalogueLimits limits;              // read from sys0 when an editor screen opens
};

} // namespace lcq
