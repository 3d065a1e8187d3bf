#pragma once
// What the deck editor's screens keep while the game runs: the deck being edited and the list pages.
#include <cstdint>

namespace lcq {

struct EditorState {
    std::int32_t editDeck = 0;
};

} // namespace lcq
