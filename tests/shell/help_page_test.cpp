// The battle's help page overlay: it covers layer4 slot 20 and gives the slot its picture back.
#include "engine/help_page.h"
#include "frontend/frontend_screens.h"
#include "game_folder_fixture.h"
#include "platform/fake_platform.h"
#include "state/game.h"

#include <memory>

#include <gtest/gtest.h>

namespace lcq {
namespace {

class HelpPageTest : public lcq::testing::GameFolderTest {
  protected:
    // Writes the picture for page 3, and gives the slot image 7 as the scene's own picture, so the
    // test can check that closing the page restores it.
    void SetUp() override {
        GameFolderTest::SetUp();
        writePicture("HLP/help03");
        g = std::make_unique<Game>();
        g->sprites.layer4[kHelpPageSlot].image = 7; // the scene's own picture for the slot
    }
    FakePlatform p;
    std::unique_ptr<Game> g;
};

// Opening page 3 loads "DATA\\HLP\\help03" into the slot, sets the slot's state to 1 and the modal
// state to -1, and plays "SE\\13"; closing unloads that picture and puts everything back.
TEST_F(HelpPageTest, OpensOverTheScreenAndClosesBackToTheScenesPicture) {
    openHelpPage(*g, p, 3);
    Sprite& slot = g->sprites.layer4[kHelpPageSlot];
    const int page = slot.image;
    EXPECT_TRUE(p.imageLoaded(page));
    EXPECT_EQ(p.imageName(page), "DATA\\HLP\\help03");
    EXPECT_EQ(slot.state, 1);
    EXPECT_EQ(g->shell.modalState, -1);
    EXPECT_EQ(p.soundFilesPlayed(), std::vector<std::string>{"SE\\13"});

    closeHelpPage(*g, p);
    EXPECT_FALSE(p.imageLoaded(page));
    EXPECT_EQ(slot.image, 7);
    EXPECT_EQ(slot.state, 0);
    EXPECT_EQ(g->shell.modalState, 0);
}

// Page 5 has no file, so the quit is requested, and the page neither opens as modal nor plays its
// sound.
TEST_F(HelpPageTest, MissingPageEndsTheGameAfterTheFrame) {
    openHelpPage(*g, p, 5);
    EXPECT_EQ(g->shell.quitRequested, 1);
    EXPECT_EQ(g->shell.modalState, 0);
    EXPECT_TRUE(p.soundFilesPlayed().empty());
}

} // namespace
} // namespace lcq
