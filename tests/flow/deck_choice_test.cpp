// The deck choice (scene 4): the eight decks, the preview of a clicked deck, the battle cards built
// from a confirmed deck, refused decks, and going back.
#include "flow_test_support.h"
#include "match/match_screens.h"

#include <gtest/gtest.h>

namespace lcq {
namespace {

// Drives the deck choice screen through the test double frame by frame and checks its sprites,
// texts, sounds and the battle state it leaves. SetUp saves two decks with the save layer, so
// slots 0 and 5 are the only decks with files. Clicks go to slot centres computed by deckX and
// deckY. A playable deck opens a preview; Yes copies it into the battle and moves to the stage
// choice, while No or a free-match right click closes it. kSecondDeck is the deck in slot 5: seven
// character numbers, then three item numbers.
constexpr DeckCards kSecondDeck{21, 3, 4, 5, 8, 9, 13, 2, 4, 5};

class DeckChoiceTest : public testing::FlowScreenTest {
  protected:
    void SetUp() override {
        FlowScreenTest::SetUp();
        writeDeck(0, testing::kStarterDeck);
        writeDeck(5, kSecondDeck);
    }
    // Centre of deck slot k on the list.
    static int deckX(int k) { return 60 + 176 * (k % 4) + 60; }
    // Four decks to a row, 176 apart, with a second row at y 250. For example slot 5 has its
    // sprite at (236, 250) and its centre at (296, 335).
    static int deckY(int k) { return (k < 4 ? 55 : 250) + 85; }
    void enterDeckChoice() {
        enter(kSceneDeckChoice);
        // enter runs the scene's entry; this extra frame lays out and draws the list, so texts()
        // already holds the screen's prompt.
        frame();
    }
    int step() const { return g->shell.sceneStep; }
    // Layer 4 holds the preview: ten card pictures, then the Yes and No buttons.
    const Sprite& l4(int k) const { return g->sprites.layer4[k]; }
};

// The shop goes to scene 2; its last faded frame stays one frame more before the deck choice opens.
TEST_F(DeckChoiceTest, TheLeadInFramesOpenTheDeckChoice) {
    // The lead-in moves on by itself, one scene a frame, and loads nothing in between.
    enter(kSceneMatchLeadIn);
    frame();
    EXPECT_EQ(g->shell.currentScene, kSceneMatchLeadIn2);
    EXPECT_TRUE(p.imageLoads.empty()) << "scene 3 has no entry";
    frame();
    EXPECT_EQ(g->shell.currentScene, kSceneDeckChoice);
    EXPECT_EQ(p.imageName(g->sprites.backdrop.image), "DATA\\bg05");
}

TEST_F(DeckChoiceTest, ShowsEveryDeckByItsLeaderWithAPlate) {
    enterDeckChoice();
    for (int k = 0; k < kDeckSlots; ++k) {
        const Sprite& deck = g->sprites.layer3[k];
        // A deck is shown by the picture of its first card: CC06 for the starter deck and CC21 for
        // kSecondDeck. Slots without a deck file show CC00.
        EXPECT_EQ(p.imageName(deck.image), k == 0 ? "DATA\\CC06" : k == 5 ? "DATA\\CC21" : "DATA\\CC00") << k;
        EXPECT_EQ(deck.x, deckX(k) - 60);
        EXPECT_EQ(deck.y, deckY(k) - 85);
        EXPECT_EQ(deck.state, 1);
        const Sprite& plate = g->sprites.layer1[k];
        EXPECT_EQ(p.imageName(plate.image), "DATA\\DS");
        EXPECT_EQ(plate.y, deck.y + 168);
        EXPECT_EQ(plate.width, 120);
        EXPECT_EQ(plate.height, 12);
    }
    EXPECT_EQ(texts(), std::vector<std::string>{"使用するデッキを選んで下さい"});
}

TEST_F(DeckChoiceTest, AnEmptyDeckOrNoDeckDoesNothing) {
    enterDeckChoice();
    // Slot 3 has no deck file, and (30, 30) lies left of and above every deck. Neither click may
    // open the preview or play a sound.
    click(deckX(3), deckY(3));
    click(30, 30);
    EXPECT_EQ(step(), 0);
    EXPECT_TRUE(effectsPlayed().empty());
    EXPECT_EQ(g->sprites.layer3[kDeckChoiceDimmerSlot].state, 0);
}

TEST_F(DeckChoiceTest, ClickingADeckPreviewsItsTenCardsInDeckOrder) {
    enterDeckChoice();
    // The centre of slot 5. Opening the preview lights the dimmer at state 100 and plays SE\03.
    click(deckX(5), deckY(5));
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"SE\\03"});
    EXPECT_EQ(g->sprites.layer3[kDeckChoiceDimmerSlot].state, 100);
    // The seven characters use CC pictures and the three items use IC pictures, numbered as in
    // kSecondDeck.
    const char* pictures[10] = {"DATA\\CC21", "DATA\\CC03", "DATA\\CC04", "DATA\\CC05", "DATA\\CC08",
                                "DATA\\CC09", "DATA\\CC13", "DATA\\IC02", "DATA\\IC04", "DATA\\IC05"};
    // Five cards to a row, 135 apart starting from x 54; the second row sits at y 235.
    const int xs[5] = {54, 189, 324, 459, 594};
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(p.imageName(l4(k).image), pictures[k]) << k;
        EXPECT_EQ(l4(k).x, xs[k % 5]) << k;
        EXPECT_EQ(l4(k).y, k < 5 ? 55 : 235) << k;
        EXPECT_EQ(l4(k).state, 1) << k;
    }
    // The Yes click at (234, 440) is 100 to the right of this x; No is clicked at 534.
    EXPECT_EQ(l4(kDeckChoiceYesSlot).x, 134);
    EXPECT_EQ(l4(kDeckChoiceNoSlot).srcY, 60);
    EXPECT_NE(l4(kDeckChoiceYesSlot).state, 0);
    EXPECT_EQ(texts(), std::vector<std::string>{"このデッキを使用しますか？"});
}

TEST_F(DeckChoiceTest, YesBuildsTheBattleCardsInDeckOrderAndGoesToTheStages) {
    enterDeckChoice();
    click(deckX(5), deckY(5));
    click(234, 440); // yes
    EXPECT_EQ(g->shell.currentScene, kSceneStageChoice);
    EXPECT_EQ(effectsPlayed().back(), "SE\\02");
    EXPECT_EQ(g->match.chosenDeck, 5);
    for (int k = 0; k < kDeckCharacters; ++k) {
        const CharacterCard& card = g->battle.hand[kPlayerSide][k];
        // kSecondDeck[k] becomes the k-th character card at level 0. Its nonzero stats show it was
        // filled from the catalogue.
        EXPECT_EQ(card.number, kSecondDeck[k]) << k;
        EXPECT_EQ(card.level, 0);
        EXPECT_GT(card.bpLv1, 0) << "a catalogue card, not an empty record";
    }
    for (int k = 0; k < kDeckItems; ++k) {
        // Items are taken from place kDeckCharacters onward, none marked used.
        EXPECT_EQ(g->battle.items[kPlayerSide][k].number, kSecondDeck[kDeckCharacters + k]);
        EXPECT_EQ(g->battle.items[kPlayerSide][k].used, 0);
    }
}

TEST_F(DeckChoiceTest, NoClosesThePreview) {
    enterDeckChoice();
    click(deckX(0), deckY(0));
    // The handle is kept so the test can check, after No, that this picture is no longer loaded.
    const int firstCard = l4(0).image;
    click(534, 440); // no
    EXPECT_FALSE(p.imageLoaded(firstCard)) << "a closed preview gives its pictures back";
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(effectsPlayed().back(), "SE\\21");
    EXPECT_EQ(g->sprites.layer3[kDeckChoiceDimmerSlot].state, 0);
    // Cards 0 and 9, Yes and No are all hidden again.
    for (int k : {0, 9, kDeckChoiceYesSlot, kDeckChoiceNoSlot})
        EXPECT_EQ(l4(k).state, 0) << k;
    // Another deck can be chosen now.
    click(deckX(5), deckY(5));
    click(234, 440);
    EXPECT_EQ(g->match.chosenDeck, 5);
}

// A deck that the playable-deck rules refuse, with the name used for the generated test.
struct DamagedDeck {
    const char* name;
    DeckCards deck;
};

const DamagedDeck kDamagedDecks[] = {
    {"CardTwice", {6, 2, 12, 14, 19, 21, 6, 1, 3, 6}},
    {"FewerThanSevenCharacters", {6, 2, 12, 14, 19, 0, 0, 1, 3, 6}},
    {"ItemMissing", {6, 2, 12, 14, 19, 21, 23, 1, 3, 0}},
};

class DamagedDeckChoice : public DeckChoiceTest, public ::testing::WithParamInterface<DamagedDeck> {};

// The deck editor still lists such a deck so that it can be rebuilt; it never starts a battle.
TEST_P(DamagedDeckChoice, IsRefusedWithTheRefusalSoundOnly) {
    // Slot 2 gets the damaged deck before the screen opens, so it is listed like any other deck.
    writeDeck(2, GetParam().deck);
    enterDeckChoice();
    click(deckX(2), deckY(2));
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"SE\\43"});
    EXPECT_EQ(g->sprites.layer3[kDeckChoiceDimmerSlot].state, 0);
    EXPECT_EQ(l4(0).state, 0);
    // chosenDeck keeps its starting value of 0, since no deck was taken.
    EXPECT_EQ(g->match.chosenDeck, 0);
}

INSTANTIATE_TEST_SUITE_P(DeckChoice, DamagedDeckChoice, ::testing::ValuesIn(kDamagedDecks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeckChoiceTest, ADeckListedWithoutItsFileIsRefused) {
    // The list comes from g->deckLeaders. Setting a leader without writing slot 4 lists a deck
    // that has no file to read.
    g->deckLeaders[4] = 9; // the list names a deck whose file is gone
    enterDeckChoice();
    click(deckX(4), deckY(4));
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"SE\\43"});
}

TEST_F(DeckChoiceTest, FreeMatchRightClickLeavesThePreviewThenTheScreen) {
    // battleMode 1 is the free match. The first right click shuts the preview and the second
    // leaves for the shop hub, each playing SE\21.
    g->shell.battleMode = 1;
    enterDeckChoice();
    click(deckX(0), deckY(0));
    rclick(400, 20);
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(g->sprites.layer3[kDeckChoiceDimmerSlot].state, 0);
    EXPECT_EQ(g->shell.currentScene, kSceneDeckChoice);
    rclick(400, 20);
    EXPECT_EQ(g->shell.currentScene, kSceneShopHub);
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"SE\\03", "SE\\21", "SE\\21"}));
}

TEST_F(DeckChoiceTest, TournamentMatchIgnoresRightClicksBeforeAndDuringThePreview) {
    // battleMode 10 is a tournament match. Right clicks change nothing and play nothing, with or
    // without a preview open.
    g->shell.battleMode = 10;
    enterDeckChoice();
    rclick(400, 20);
    EXPECT_EQ(g->shell.currentScene, kSceneDeckChoice);
    click(deckX(0), deckY(0));
    rclick(400, 20);
    EXPECT_EQ(g->shell.currentScene, kSceneDeckChoice);
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"SE\\03"});
}

TEST_F(DeckChoiceTest, YesAndNoLightUnderTheMouseOnlyWhileThePreviewIsOpen) {
    enterDeckChoice();
    // Before any preview, hovering has no effect on Yes.
    moveTo(234, 440);
    EXPECT_EQ(l4(kDeckChoiceYesSlot).state, 0);
    click(deckX(0), deckY(0));
    moveTo(234, 440);
    // The button under the mouse is at state 1 and the other dims to 100.
    EXPECT_EQ(l4(kDeckChoiceYesSlot).state, 1);
    EXPECT_EQ(l4(kDeckChoiceNoSlot).state, 100);
    moveTo(134, 440); // on the button's left edge: outside
    EXPECT_EQ(l4(kDeckChoiceYesSlot).state, 100);
}

TEST_F(DeckChoiceTest, AMissingCardPictureEndsTheGame) {
    // CC13 is the seventh card of kSecondDeck. Failing to load it asks the game to quit and leaves
    // the screen at the list step.
    std::filesystem::remove(folder / "DATA" / "CC13");
    enterDeckChoice();
    click(deckX(5), deckY(5));
    EXPECT_EQ(g->shell.quitRequested, 1);
    EXPECT_EQ(step(), 0);
}

} // namespace
} // namespace lcq
