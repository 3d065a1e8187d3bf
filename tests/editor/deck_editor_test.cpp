// The deck editor's screens, driven through the frame loop with the collection fixture: the starter
// deck in slot 0, and owned characters 1, 2, 6, 7, 10, 11, 12 | 13, 14, 17, 19 | 21, 22, 23, 26, 27, 28
// and items 1, 2, 3, 6, 7.
#include "editor_fixture.h"

#include "scene_id.h"

#include <gtest/gtest.h>

namespace lcq::testing {
namespace {

class CharacterChoiceTest : public EditorScreenTest {
  protected:
    void SetUp() override {
        EditorScreenTest::SetUp();
        enter(kSceneEditorCharacters);
    }
    // Clicks the card on a slot of the current page.
    void choose(int slot) { click(listX(slot), listY(slot, 60)); }
};

// Cards 1, 2, 6, 7, 10 on slots 0, 1, 5, 6, 9 of the first page.
TEST_F(CharacterChoiceTest, UnchoosingTheThirdOfFiveMovesTheLaterOnesUp) {
    for (const int slot : {0, 1, 5, 6, 9})
        choose(slot);
    EXPECT_EQ(g->shell.sceneCounter, 5);
    choose(5);
    EXPECT_EQ(g->editor.editDeck, (DeckCards{1, 2, 7, 10, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(g->shell.sceneCounter, 4);
    choose(10); // card 11 takes the fifth place (position 4)
    EXPECT_EQ(g->editor.editDeck, (DeckCards{1, 2, 7, 10, 11, 0, 0, 0, 0, 0}));
}

} // namespace
} // namespace lcq::testing
