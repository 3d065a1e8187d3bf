// The deck editor's screens, driven through the frame loop with the collection fixture: the starter
// deck (6, 2, 12, 14, 19, 21, 23; items 1, 3, 6) in slot 0, and owned characters 1, 2, 6, 7, 10, 11, 12 |
// 13, 14, 17, 19 | 21, 22, 23, 26, 27, 28 and items 1, 2, 3, 6, 7.
#include "editor_fixture.h"
#include "kill_sweep.h"

#include "app/main_loop.h"
#include "editor/editor_internal.h"
#include "engine/card_panel.h"
#include "engine/save_action.h"
#include "save/save_data.h"
#include "save/save_file.h"
#include "state/scene_id.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

namespace lcq::testing {
namespace {

// Every write of the named save file fails as a full disk would; the others go through.
class FailingWrites : public WriteFaults {
  public:
    explicit FailingWrites(std::string file) : file_(std::move(file)) {}
    int failure(const WriteStep step, const std::filesystem::path& target) override {
        return step == WriteStep::kWrite && target.filename() == file_ ? ENOSPC : 0;
    }

  private:
    std::string file_;
    ScopedWriteFaults scope_{*this};
};

// Character choice: list slots at y 60; card n of the first page on slot n - 1.
class CharacterChoiceTest : public EditorScreenTest {
  protected:
    void SetUp() override {
        EditorScreenTest::SetUp();
        enter(kSceneEditorCharacters);
    }
    void choose(int slot) { click(listX(slot), listY(slot, 60)); }
    void nextPage() { click(748, 38); }
    void deckView() { click(384, 445); }
};

TEST_F(CharacterChoiceTest, UnchoosingTheThirdOfFiveMovesTheLaterOnesUp) {
    for (const int slot : {0, 1, 5, 6, 9}) // cards 1, 2, 6, 7, 10
        choose(slot);
    EXPECT_EQ(g->shell.sceneCounter, 5);
    takeSounds();
    choose(5);
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"SE\\21"});
    EXPECT_EQ(g->editor.editDeck, (DeckCards{1, 2, 7, 10, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(g->shell.sceneCounter, 4);
    EXPECT_NE(list(5).state, kCardChosen);
    choose(10); // card 11 takes the fifth place
    EXPECT_EQ(g->editor.editDeck, (DeckCards{1, 2, 7, 10, 11, 0, 0, 0, 0, 0}));
}

// Only real cards light up, and only under the middle of the card: ten pixels in from either side.
TEST_F(CharacterChoiceTest, CardsLightUpUnderTheirMiddleOnly) {
    const Sprite& card1 = list(0);
    move(card1.x + 10, 100);
    EXPECT_EQ(card1.state, kCardDimmed);
    move(card1.x + 11, 100);
    EXPECT_EQ(card1.state, kCardSelectable);
    move(card1.x + card1.width - 10, 100);
    EXPECT_EQ(card1.state, kCardDimmed);
    move(listX(2), listY(2, 60)); // card 3 is not owned
    EXPECT_EQ(list(2).state, kCardDimmed);
    choose(2);
    EXPECT_EQ(g->shell.sceneCounter, 0);
    EXPECT_TRUE(takeSounds().empty());
}

TEST_F(CharacterChoiceTest, RightClickShowsTheCardAndBlocksTheListUntilClosed) {
    rclick(listX(6), listY(6, 60)); // card 7
    ASSERT_EQ(g->shell.modalState, kModalCardPanel);
    const int picture = g->sprites.layer4[kPanelPictureSlot].image;
    EXPECT_EQ(p.imageName(picture), "DATA\\C07");
    EXPECT_EQ(g->panel.texts.numberLine, "Ｎｏ.007");
    choose(6);
    EXPECT_EQ(g->shell.sceneCounter, 0);
    rclick(10, 10);
    EXPECT_EQ(g->shell.modalState, 0);
    EXPECT_FALSE(p.imageLoaded(picture));
    rclick(listX(2), listY(2, 60)); // a card not owned shows nothing
    EXPECT_EQ(g->shell.modalState, 0);
}

// The view shows the cards chosen so far; the empty places show CC00 and open no panel.
TEST_F(CharacterChoiceTest, DeckViewShowsTheChosenCards) {
    choose(0);
    choose(11);
    deckView();
    EXPECT_EQ(g->sprites.layer4[0].state, 120);
    EXPECT_EQ(p.imageName(g->sprites.layer4[1].image), "DATA\\CC01");
    EXPECT_EQ(p.imageName(g->sprites.layer4[2].image), "DATA\\CC12");
    EXPECT_EQ(p.imageName(g->sprites.layer4[3].image), "DATA\\CC00");
    choose(5); // the list is dimmed: no choice
    EXPECT_EQ(g->shell.sceneCounter, 2);
    rclick(254 + 60, 50 + 85);
    EXPECT_EQ(p.imageName(g->sprites.layer4[kPanelPictureSlot].image), "DATA\\C12");
    rclick(10, 10);
    rclick(394 + 60, 50 + 85);
    EXPECT_EQ(g->shell.modalState, 0);
    deckView();
    EXPECT_EQ(g->sprites.layer4[0].state, 0);
    EXPECT_EQ(g->sprites.layer4[1].state, 0);
}

int liveImages(const FakePlatform& p) {
    int live = 0;
    for (int h = 0; !p.imageName(h).empty(); ++h)
        live += p.imageLoaded(h) ? 1 : 0;
    return live;
}

// Opening and closing views and turning pages releases what it loaded, so a long session does not
// pile up pictures.
TEST_F(CharacterChoiceTest, PicturesDoNotPileUp) {
    for (const int slot : {0, 1, 5, 6, 9, 10})
        choose(slot);
    const int before = liveImages(p);
    for (int i = 0; i < 5; ++i) {
        deckView();
        deckView();
        nextPage();
        click(723, 38);
        choose(11); // the seventh card opens the confirmation; no takes it back
        click(534, 445);
    }
    EXPECT_EQ(g->shell.sceneCounter, 6);
    EXPECT_EQ(liveImages(p), before);
}

// Item choice: one page of eight items, slot k showing item k + 1.
class ItemChoiceTest : public EditorScreenTest {
  protected:
    void SetUp() override {
        EditorScreenTest::SetUp();
        enter(kSceneEditorCharacters);
        for (const int slot : {0, 1, 5, 6, 9, 10, 11})
            click(listX(slot), listY(slot, 60));
        click(234, 445);
    }
    void choose(int slot) { click(listX(slot), listY(slot, 60)); }
};

TEST_F(ItemChoiceTest, NoTakesTheThirdItemBack) {
    ASSERT_EQ(g->shell.currentScene, kSceneEditorItems);
    EXPECT_EQ(g->editor.editDeck, (DeckCards{1, 2, 6, 7, 10, 11, 12, 0, 0, 0}));
    choose(6);
    choose(0);
    takeSounds();
    choose(2);
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"SE\\23"});
    EXPECT_EQ(g->shell.sceneCounter, 3);
    EXPECT_EQ(g->editor.editDeck, (DeckCards{1, 2, 6, 7, 10, 11, 12, 7, 1, 3}));
    click(534, 445);
    EXPECT_EQ(g->shell.sceneCounter, 2);
    EXPECT_EQ(g->editor.editDeck[9], 0);
    move(listX(2), listY(2, 60));
    EXPECT_EQ(list(2).state, kCardSelectable);
    choose(1); // another third item
    EXPECT_EQ(g->editor.editDeck, (DeckCards{1, 2, 6, 7, 10, 11, 12, 7, 1, 2}));
    // Nothing is written before the registration.
    EXPECT_EQ(fileBytes("ddata1"), (std::vector<int>{36, 32, 42, 44, 49, 51, 53, 31, 33, 36}));
}

// The deck contents of the starter deck: deck cards in the deck layout at layer4 1..10.
class DeckContentsTest : public EditorScreenTest {
  protected:
    void SetUp() override {
        EditorScreenTest::SetUp();
        enter(kSceneDeckList);
        click(120, 130);
        click(234, 445);
    }
    void openList(int position) { click(deckX(position), deckY(position)); }
    void pick(int slot) { click(listX(slot), listY(slot, 55)); }
};

TEST_F(DeckContentsTest, SecondPageDimsOnlyTheDecksCardsOnIt) {
    ASSERT_EQ(g->shell.currentScene, kSceneDeckContents);
    openList(0);
    ASSERT_EQ(g->shell.sceneStep, 1);
    click(748, 38);
    ASSERT_EQ(g->listPage, 2);
    // Cards 13..20: 14 and 19 are in the deck; 13 and 17 can come in; the others are not owned.
    const int expected[12] = {1, 100, 100, 100, 1, 100, 100, 100, 100, 100, 100, 100};
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(list(k).state, expected[k]) << "slot " << k;
    EXPECT_EQ(p.imageName(list(2).image), "DATA\\CC00");
    EXPECT_EQ(p.imageName(list(8).image), "DATA\\CC00x");
}

// A card not owned is never selectable, and clicking it is not even refused; a card in the deck and
// an empty slot are refused.
TEST_F(DeckContentsTest, ListRefusesDeckCardsAndIgnoresCardsNotOwned) {
    openList(3);
    click(748, 38);
    takeSounds();
    pick(2); // 15, not owned
    EXPECT_TRUE(takeSounds().empty());
    pick(1); // 14, already in the deck
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"SE\\43"});
    pick(9); // no card
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"SE\\43"});
    EXPECT_EQ(g->shell.sceneStep, 1);
    EXPECT_EQ(g->editor.editDeck, kStarterDeck);
    pick(4); // 17 replaces 14
    EXPECT_EQ(g->shell.sceneStep, 0);
    EXPECT_EQ(g->editor.editDeck, (DeckCards{6, 2, 12, 17, 19, 21, 23, 1, 3, 6}));
    EXPECT_EQ(p.imageName(g->sprites.layer4[4].image), "DATA\\CC17");
}

// The item list lends its own picture to the item panel; closing the panel keeps it in the list.
TEST_F(DeckContentsTest, ItemPanelBorrowsTheListsPicture) {
    openList(8);
    ASSERT_EQ(g->shell.sceneStep, 2);
    rclick(listX(6), listY(6, 55)); // item 7
    ASSERT_EQ(g->shell.modalState, kModalItemPanel);
    EXPECT_EQ(g->sprites.layer4[kPanelPictureSlot].image, list(6).image);
    pick(6); // ignored while the panel is open
    EXPECT_EQ(g->editor.editDeck[8], 3);
    rclick(10, 10);
    EXPECT_TRUE(p.imageLoaded(list(6).image));
    pick(6);
    EXPECT_EQ(g->editor.editDeck, (DeckCards{6, 2, 12, 14, 19, 21, 23, 1, 7, 6}));
}

TEST_F(DeckContentsTest, DeckCardPanelLoadsItsOwnPicture) {
    move(deckX(7), deckY(7)); // item 1
    rclick(deckX(7), deckY(7));
    ASSERT_EQ(g->shell.modalState, kModalItemPanel);
    const int picture = g->sprites.layer4[kPanelPictureSlot].image;
    EXPECT_EQ(p.imageName(picture), "DATA\\IC01");
    rclick(10, 10);
    EXPECT_FALSE(p.imageLoaded(picture));
    EXPECT_TRUE(p.imageLoaded(g->sprites.layer4[8].image));
}

TEST_F(DeckContentsTest, OpeningAndCancellingListsReleasesTheirPictures) {
    openList(9);
    click(384, 445);
    const int before = liveImages(p);
    for (int i = 0; i < 5; ++i) {
        openList(1);
        click(748, 38);
        click(384, 445);
        openList(9);
        click(384, 445);
    }
    EXPECT_EQ(liveImages(p), before);
}

// A damaged collection file counts as nothing owned for its series.
TEST_F(EditorScreenTest, DamagedCollectionFileOwnsNothing) {
    std::filesystem::remove(folder / "DATA" / "card1");
    std::filesystem::create_directory(folder / "DATA" / "card1");
    enter(kSceneEditorCharacters);
    click(748, 38);
    for (int k = 0; k < 12; ++k) {
        move(listX(k), listY(k, 60));
        EXPECT_EQ(list(k).state, kCardDimmed) << "slot " << k;
        EXPECT_FALSE(showsRealCard(*g, list(k))) << "slot " << k;
    }
    click(listX(0), listY(0, 60));
    EXPECT_EQ(g->shell.sceneCounter, 0);
}

// A deck file damaged into an empty place is shown as such; it cannot be registered until the place is
// filled, and leaving does not touch the file.
TEST_F(EditorScreenTest, IncompleteDeckIsNotRegistered) {
    {
        // The sixth card reads 99 - 30, which is no card.
        const char bytes[10] = {36, 32, 42, 44, 49, 99, 53, 31, 33, 36};
        std::ofstream(folder / "DATA" / "ddata1", std::ios::binary).write(bytes, sizeof bytes);
    }
    const std::vector<int> before = fileBytes("ddata1");
    enter(kSceneDeckList);
    click(120, 130);
    click(234, 445);
    EXPECT_EQ(g->editor.editDeck, (DeckCards{6, 2, 12, 14, 19, 0, 23, 1, 3, 6}));
    takeSounds();
    click(384, 445);
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"SE\\21"});
    EXPECT_EQ(g->shell.currentScene, kSceneDeckList);
    EXPECT_EQ(fileBytes("ddata1"), before);

    click(120, 130);
    click(234, 445);
    click(deckX(5), deckY(5));
    click(748, 38);
    click(748, 38);
    click(listX(7), listY(7, 55)); // 28
    click(384, 445);
    click(384, 445);
    EXPECT_EQ(g->shell.currentScene, kSceneDeckList);
    EXPECT_EQ(fileBytes("ddata1"), (std::vector<int>{36, 32, 42, 44, 49, 58, 53, 31, 33, 36}));
}

// When the deck file cannot be written, the registration is refused and the list shows what is saved.
TEST_F(EditorScreenTest, FailedRegistrationIsNotReportedAsDone) {
    enter(kSceneEditorCharacters);
    for (const int slot : {0, 1, 5, 6, 9, 10, 11})
        click(listX(slot), listY(slot, 60));
    click(234, 445);
    for (const int slot : {0, 1, 2})
        click(listX(slot), listY(slot, 60));
    click(234, 445);
    ASSERT_EQ(g->shell.currentScene, kSceneDeckRegistered);
    takeSounds();
    {
        FailingWrites full("ddata1");
        click(384, 445);
    }
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"SE\\43"});
    EXPECT_EQ(g->shell.currentScene, kSceneDeckList);
    EXPECT_EQ(g->deckLeaders, (DeckLeaders{6, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(fileBytes("ddata1"), (std::vector<int>{36, 32, 42, 44, 49, 51, 53, 31, 33, 36}));
    EXPECT_EQ(fileBytes("ddata0"), (std::vector<int>{36, 30, 30, 30, 30, 30, 30, 30}));
    // The player reads why, over the deck list, until the notice has had its time.
    const auto noticeShown = [this] {
        const std::vector<std::string> texts = p.textsDrawn();
        return std::find(texts.begin(), texts.end(), kSaveFailedText) != texts.end();
    };
    EXPECT_TRUE(noticeShown());
    for (int i = 0; i < kSaveFailedNoticeFrames; ++i)
        runFrame(*g, p);
    EXPECT_FALSE(noticeShown());
}

// A deck registered and a deck initialised, killed at any step of the save: the deck file and the deck
// list change together or not at all.
TEST_F(EditorScreenTest, AKillAtAnySaveStepKeepsADeckAndItsListTogether) {
    enter(kSceneEditorCharacters);
    for (const int slot : {0, 1, 5, 6, 9, 10, 11})
        click(listX(slot), listY(slot, 60));
    click(234, 445);
    for (const int slot : {0, 1, 2})
        click(listX(slot), listY(slot, 60));
    click(234, 445);
    ASSERT_EQ(g->shell.currentScene, kSceneDeckRegistered);
    const KillSweep registered = sweepKills(folder / "DATA", [this] { click(384, 445); });
    for (const std::string& broken : registered.broken)
        ADD_FAILURE() << "registered: " << broken;
    EXPECT_EQ(registered.before + registered.after, registered.steps);

    writeTwoDecksFixture(folder / "DATA");
    enter(kSceneDeckList);
    rclick(296, 315);
    ASSERT_EQ(g->shell.sceneStep, 9);
    const KillSweep emptied = sweepKills(folder / "DATA", [this] { key(kKeyDelete); });
    for (const std::string& broken : emptied.broken)
        ADD_FAILURE() << "initialised: " << broken;
    EXPECT_EQ(emptied.before + emptied.after, emptied.steps);
}

class DeckListTest : public EditorScreenTest {
  protected:
    void SetUp() override {
        EditorScreenTest::SetUp();
        writeTwoDecksFixture(folder / "DATA");
        enter(kSceneDeckList);
    }
};

TEST_F(DeckListTest, HiddenButtonStaysHiddenUnderTheMouse) {
    move(234, 445);
    EXPECT_EQ(g->sprites.layer4[11].state, 0);
    click(234, 445);
    EXPECT_EQ(g->shell.sceneStep, 0);
    EXPECT_EQ(g->shell.currentScene, kSceneDeckList);
}

TEST_F(DeckListTest, FailedInitialisationKeepsThePrompt) {
    rclick(296, 315);
    ASSERT_EQ(g->shell.sceneStep, 9);
    takeSounds();
    {
        FailingWrites full("ddata6");
        key(kKeyDelete);
    }
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"SE\\43"});
    EXPECT_EQ(g->shell.sceneStep, 9);
    EXPECT_EQ(g->deckLeaders, (DeckLeaders{6, 0, 0, 0, 0, 13, 0, 0}));
    EXPECT_EQ(fileBytes("ddata6"), (std::vector<int>{43, 31, 37, 51, 52, 40, 32, 32, 37, 31}));
    key(kKeyDelete); // the disk has room again
    EXPECT_EQ(g->shell.sceneStep, 10);
    EXPECT_EQ(fileBytes("ddata6"), std::vector<int>(10, 30));
}

} // namespace
} // namespace lcq::testing
