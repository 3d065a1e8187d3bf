// Special abilities: every card's own condition and effect, the victim of card 22, the banner's texts.
#include "battle_fixture.h"

#include "engine/card_panel.h"

#include <functional>

namespace lcq {
namespace {

constexpr DeckCards kAbilityDeck{2, 3, 6, 9, 12, 18, 28, 1, 3, 7};

class AbilityTest : public testing::BattleTest {
  protected:
    // The base fixture's setup runs before the deck is entered and the battle is jumped to the
    // player's attack-resolution step.
    void SetUp() override {
        BattleTest::SetUp();
        enter(kAbilityDeck);
        // Every ability test starts here, in the player's attack-resolution step; the COM-side
        // tests below call jumpTo again with the COM's step and their own last argument.
        jumpTo(kStepAttackResolve, kPlayerSide, 4);
    }
};

// One condition check: the card is placed in the player's slot 0, setUp arranges the rest of the
// board, and holds is the expected answer of abilityConditionHolds.
struct ConditionCase {
    const char* name;
    int card;
    // Gets both the fixture, for place, and the battle state, for direct edits of life, AP, items
    // and card states.
    std::function<void(testing::BattleTest&, BattleState&)> setUp;
    bool holds;
};

// Runs each ConditionCase after AbilityTest's SetUp, so every case begins from the same entered
// deck and step.
class AbilityCondition : public AbilityTest, public ::testing::WithParamInterface<ConditionCase> {};

// Each case puts the card in the player's slot 0 first.
TEST_P(AbilityCondition, Holds) {
    const ConditionCase& c = GetParam();
    // The level argument 1 puts the card at LV2, as Card18Card17AtLv1 and Card18Card17AtLv2 below
    // show, so every condition is checked with the card levelled.
    place(kPlayerSide, 0, c.card, 1);
    // setUp runs after the placement, so it can overwrite the placed card itself, as
    // Card17OnlyItselfTired does with slot 0.
    c.setUp(*this, b());
    EXPECT_EQ(abilityConditionHolds(b(), kPlayerSide, 0, c.card), c.holds);
}

using T = testing::BattleTest;
// Inside these lambdas side 0 is the player and side 1 the COM, matching the player's slot 0 being
// field[0][0] and the COM's items being items[1].
const ConditionCase kConditions[] = {
    {"Card1FullLife", 1, [](T&, BattleState&) {}, false},
    {"Card1TwoLives", 1, [](T&, BattleState& b) { b.life[0] = 2; }, true},
    {"Card3AloneInItsSeries", 3,
     [](T& t, BattleState&) {
         // With cards 13, 14 and 21 filling slots 1 to 3 the condition holds.
         t.place(0, 1, 13);
         t.place(0, 2, 14);
         t.place(0, 3, 21);
     },
     true},
    {"Card3BesideAnotherSeries1", 3,
     [](T& t, BattleState&) {
         // Swapping card 14 for card 2 makes it fail. The next case leaves slot 3 empty and fails
         // too, so both the other cards' series and a full field of four count.
         t.place(0, 1, 13);
         t.place(0, 2, 2);
         t.place(0, 3, 21);
     },
     false},
    {"Card3OnlyThreeOnTheField", 3,
     [](T& t, BattleState&) {
         t.place(0, 1, 13);
         t.place(0, 2, 14);
     },
     false},
    {"Card3BesideThreeOfSeries3", 3,
     [](T& t, BattleState&) {
         // Three cards sharing series 3 among themselves still let it hold; only company from card
         // 3's own series breaks it.
         t.place(0, 1, 21);
         t.place(0, 2, 22);
         t.place(0, 3, 23);
     },
     true},
    {"Card6WithoutTwelve", 6, [](T&, BattleState&) {}, false},
    {"Card6WithTwelve", 6, [](T& t, BattleState&) { t.place(0, 3, 12); }, true},
    {"Card8AllComItemsUsed", 8,
     [](T&, BattleState& b) {
         // All three of the COM's items used: nothing is left to target, so the condition fails.
         for (auto& i : b.items[1])
             i.used = 1;
     },
     false},
    {"Card8OneComItemLeft", 8,
     [](T&, BattleState& b) {
         // Items 0 and 1 used leaves item 2, which is enough for the condition to hold.
         b.items[1][0].used = 1;
         b.items[1][1].used = 1;
     },
     true},
    {"Card11NothingUsed", 11, [](T&, BattleState&) {}, false},
    {"Card11AnItemUsed", 11, [](T&, BattleState& b) { b.items[0][2].used = 1; }, true},
    {"Card14JamUnused", 14, [](T&, BattleState&) {}, true},
    {"Card14JamUsed", 14, [](T&, BattleState& b) { b.items[0][0].used = 1; }, false},
    {"Card15FullLife", 15, [](T&, BattleState&) {}, false},
    {"Card15OneLife", 15, [](T&, BattleState& b) { b.life[0] = 1; }, true},
    {"Card17AnotherTired", 17,
     [](T& t, BattleState& b) {
         t.place(0, 2, 2);
         // Another tired card beside card 17 makes it hold; card 17 tired on its own does not.
         b.field[0][2].cardState = kCardTired;
     },
     true},
    {"Card17OnlyItselfTired", 17, [](T&, BattleState& b) { b.field[0][0].cardState = kCardTired; }, false},
    {"Card17BoundCardIsNotTired", 17,
     [](T& t, BattleState& b) {
         t.place(0, 2, 18);
         // A bound card is not counted as tired, even though it cannot act.
         b.field[0][2].cardState = kCardBound;
     },
     false},
    {"Card18Card17AtLv1", 18, [](T& t, BattleState&) { t.place(0, 1, 17); }, false},
    {"Card18Card17AtLv2", 18, [](T& t, BattleState&) { t.place(0, 1, 17, 1); }, true},
    {"Card19WithoutFourteen", 19, [](T&, BattleState&) {}, false},
    {"Card19WithFourteen", 19, [](T& t, BattleState&) { t.place(0, 3, 14); }, true},
    {"Card20WithFifteen", 20, [](T& t, BattleState&) { t.place(0, 3, 15); }, true},
    {"Card21LessAp", 21,
     [](T&, BattleState& b) {
         // b.ap is {player, COM}: the condition holds only while the player has strictly less AP,
         // here 2 against 3, and fails at 3 against 3.
         b.ap = {2, 3};
     },
     true},
    {"Card21EqualAp", 21,
     [](T&, BattleState& b) {
         b.ap = {3, 3};
     },
     false},
    {"Card22EmptyComField", 22, [](T&, BattleState&) {}, false},
    {"Card22ComCharacter", 22, [](T& t, BattleState&) { t.place(1, 2, 21); }, true},
    {"Card26FirstAttack", 26, [](T&, BattleState&) {}, true},
    {"Card26SecondAttackDone", 26, [](T&, BattleState& b) { b.secondAttackDone = 1; }, false},
    {"Card24Always", 24, [](T&, BattleState&) {}, true},
};

INSTANTIATE_TEST_SUITE_P(Cards, AbilityCondition, ::testing::ValuesIn(kConditions),
                         [](const auto& info) { return info.param.name; });

// One effect check: the card is placed at the given level, setUp arranges the board, apply fires
// one engine hook, check inspects the result, and popup is the modal expected afterwards.
struct EffectCase {
    const char* name;
    int card, level;
    std::function<void(Game&, Platform&)> apply; // the card is the player's slot 0
    // Runs after the card is placed and before apply, so it can preset life, AP or neighbouring
    // cards.
    std::function<void(testing::BattleTest&, BattleState&)> setUp;
    std::function<void(const testing::BattleTest&, const BattleState&)> check;
    int popup;
};

class AbilityEffect : public AbilityTest, public ::testing::WithParamInterface<EffectCase> {};

// The order is fixed: place, setUp, apply, check, then the popup and ability-state checks.
TEST_P(AbilityEffect, Applies) {
    const EffectCase& c = GetParam();
    place(kPlayerSide, 0, c.card, c.level);
    c.setUp(*this, b());
    c.apply(*g, p);
    c.check(*this, b());
    EXPECT_EQ(modal(), c.popup);
    // Only card 16 leaves abilityState at kAbilityCancelledReturn; every other effect must leave
    // it at 0.
    EXPECT_EQ(b().abilityState, c.card == 16 ? kAbilityCancelledReturn : 0);
}

// Each helper fires one trigger hook for the player's slot 0, where every effect case places its
// card.
auto success = [](Game& g, Platform& p) { applyAttackSuccess(g, p, kPlayerSide, 0); };
auto lifeHit = [](Game& g, Platform& p) { applyLifeHit(g, p, kPlayerSide, 0); };
auto summoned = [](Game& g, Platform& p) { applyOnSummon(g, p, kPlayerSide, 0); };
auto blocks = [](Game& g, Platform& p) { applyOnBlock(g, p, kPlayerSide, 0); };
auto levelled = [](Game& g, Platform& p) { applyLevelUpAbility(g, p, kPlayerSide, 0); };
auto nothing = [](T&, BattleState&) {};
using C = const testing::BattleTest;

const EffectCase kEffects[] = {
    {"Card1RegainsALife", 1, 1, lifeHit, [](T&, BattleState& b) { b.life[0] = 2; },
     [](C& t, const BattleState& b) {
         // A life is regained, 2 to 3, and the turn is still marked to end. The third life icon
         // returns to srcY 0; attack_test uses srcY 29 for a lost life.
         EXPECT_EQ(b.life[0], 3);
         EXPECT_EQ(b.turnEndPending, 1);
         EXPECT_EQ(t.g->sprites.layer1[kLifeIconSlot + 2].srcY, 0);
     },
     kPopupWaitThenTurn},
    {"Card3LevelsUpForFree", 3, 0, summoned, [](T&, BattleState& b) { b.ap[0] = 4; },
     [](C&, const BattleState& b) {
         // The card goes from level 0 to 1 while AP stays at 4, so the level-up costs nothing; bp
         // ends 200 above bpLv2.
         EXPECT_EQ(b.field[0][0].level, 1);
         EXPECT_EQ(b.field[0][0].bp, 900);
         EXPECT_EQ(b.field[0][0].bpLv2, 700);
         EXPECT_EQ(b.ap[0], 4);
     },
     kPopupWaitEffects},
    {"Card7GrowsWithEachSuccess", 7, 1, success, nothing,
     [](C&, const BattleState& b) {
         // At LV2 one success raises both the current bp and bpLv2 to 1100.
         EXPECT_EQ(b.field[0][0].bp, 1100);
         EXPECT_EQ(b.field[0][0].bpLv2, 1100);
     },
     kPopupWaitEffects},
    {"Card9RaisesTheRecovery", 9, 0, summoned, nothing,
     [](C&, const BattleState& b) { EXPECT_EQ(b.apRecoveryBonus[0], 1); }, kPopupNone},
    {"Card10GuardsWith200", 10, 0, blocks, nothing,
     [](C&, const BattleState& b) { EXPECT_EQ(b.field[0][0].bp, 1100); }, kPopupWaitEffects},
    {"Card13TakesApByLevel", 13, 1, success,
     [](T&, BattleState& b) {
         // Worked case: the COM has 5 AP, so 2 move across and {1, 5} becomes {3, 3}.
         b.ap = {1, 5};
     },
     [](C&, const BattleState& b) {
         EXPECT_EQ(b.ap, (PerSide<std::int32_t>{3, 3}));
     },
     kPopupWaitEffects},
    {"Card13FromAPoorOpponent", 13, 1, success,
     [](T&, BattleState& b) {
         // The COM has only 1 AP, so only 1 moves across: {1, 1} becomes {2, 0} and the COM never
         // goes below zero.
         b.ap = {1, 1};
     },
     [](C&, const BattleState& b) {
         EXPECT_EQ(b.ap, (PerSide<std::int32_t>{2, 0}));
     },
     kPopupWaitEffects},
    {"Card14JamEveryTime", 14, 1, success, [](T&, BattleState& b) { b.ap[0] = 3; },
     [](C&, const BattleState& b) {
         // AP rises 3 to 5 while the jam item, item 0, stays unused, so Card14JamUnused keeps
         // holding and the effect can repeat.
         EXPECT_EQ(b.ap[0], 5);
         EXPECT_EQ(b.items[0][0].used, 0);
     },
     kPopupWaitEffects},
    {"Card15RemembersLostLives", 15, 0, summoned, [](T&, BattleState& b) { b.life[0] = 1; },
     [](C&, const BattleState& b) { EXPECT_EQ(b.field[0][0].bpLv2, 900); }, kPopupWaitEffects},
    {"Card16CancelsTheAttack", 16, 1, blocks, nothing,
     [](C& t, const BattleState& b) {
         // The cancelled card drops back to level 0 with abilityLv1 cleared. Its plate returns to
         // srcX 0, while a levelled card 12's plate shows srcX 58 in attack_test.
         EXPECT_EQ(b.field[0][0].level, 0);
         EXPECT_EQ(b.field[0][0].abilityLv1, 0);
         EXPECT_EQ(b.resolutionStep, 3);
         EXPECT_EQ(plateSprite(*t.g, 0, 0).srcX, 0);
     },
     kPopupAttackCancelled},
    {"Card18BindsItselfToSeventeen", 18, 1, levelled, [](T& t, BattleState&) { t.place(0, 2, 17, 1); },
     [](C&, const BattleState& b) {
         // Card 18 binds itself with tiredTurns 99, and card 17 in slot 2 rises to 1600 on both bp
         // and bpLv2.
         EXPECT_EQ(b.field[0][0].cardState, kCardBound);
         EXPECT_EQ(b.field[0][0].tiredTurns, 99);
         EXPECT_EQ(b.field[0][2].bp, 1600);
         EXPECT_EQ(b.field[0][2].bpLv2, 1600);
     },
     kPopupAfterLevelUpAbility},
    {"Card19CheersFourteen", 19, 1, success, [](T& t, BattleState&) { t.place(0, 3, 14); },
     [](C&, const BattleState& b) {
         // Card 14 in slot 3 gets bp 700, and bpLv1 600 is changed as well.
         EXPECT_EQ(b.field[0][3].bp, 700);
         EXPECT_EQ(b.field[0][3].bpLv1, 600);
     },
     kPopupWaitEffects},
    {"Card20CheersFifteen", 20, 0, summoned, [](T& t, BattleState&) { t.place(0, 1, 15); },
     [](C&, const BattleState& b) {
         // Card 15 in slot 1 is raised on bp, bpLv1 and bpLv2 together.
         EXPECT_EQ(b.field[0][1].bp, 400);
         EXPECT_EQ(b.field[0][1].bpLv1, 400);
         EXPECT_EQ(b.field[0][1].bpLv2, 600);
     },
     kPopupWaitEffects},
    {"Card21AveragesTheAp", 21, 1, success,
     [](T&, BattleState& b) {
         // Worked case: 2 plus 7 is 9, and each side ends with 4, so the odd AP is lost.
         b.ap = {2, 7};
     },
     [](C&, const BattleState& b) {
         EXPECT_EQ(b.ap, (PerSide<std::int32_t>{4, 4}));
     },
     kPopupWaitEffects},
    {"Card24IsReadyAgain", 24, 1, lifeHit, [](T&, BattleState& b) { b.field[0][0].cardState = kCardTired; },
     [](C&, const BattleState& b) {
         // Card 24 is ready again, but the life hit still marks the turn to end.
         EXPECT_EQ(b.field[0][0].cardState, kCardReady);
         EXPECT_EQ(b.turnEndPending, 1);
     },
     kPopupWaitThenTurn},
    {"Card25HalvesLevelUps", 25, 0, summoned, nothing,
     [](C&, const BattleState& b) { EXPECT_EQ(b.halfLevelUpCost[0], 1); }, kPopupWaitEffects},
    {"Card26AttacksAgain", 26, 1, success, [](T&, BattleState& b) { b.field[0][0].cardState = kCardTired; },
     [](C&, const BattleState& b) {
         // The attacker is made ready and secondAttackDone is set, which fails the card's
         // condition next time, as Card26SecondAttackDone shows.
         EXPECT_EQ(b.field[0][0].cardState, kCardReady);
         EXPECT_EQ(b.secondAttackDone, 1);
     },
     kPopupSecondAttack},
    {"Card28StartsGrowing", 28, 1, levelled, nothing,
     [](C&, const BattleState& b) { EXPECT_EQ(b.growthEnabled[0], 1); }, kPopupAfterLevelUpAbility},
    {"Card23BarsItems", 23, 0, [](Game& g, Platform& p) { applyOnAttack(g, p, kPlayerSide, 0); }, nothing,
     [](C&, const BattleState& b) { EXPECT_EQ(b.itemsBarred, 1); }, kPopupNone},
};

INSTANTIATE_TEST_SUITE_P(Cards, AbilityEffect, ::testing::ValuesIn(kEffects),
                         [](const auto& info) { return info.param.name; });

TEST_F(AbilityTest, CardFiveTiresTheOpponentsOfTheDestroyedSeries) {
    // Only slot 0 shares the destroyed series 3. Slot 1 must stay ready; slot 2 is tired
    // beforehand and not checked.
    place(kComSide, 0, 21); // series 3
    place(kComSide, 1, 13); // series 2
    place(kComSide, 2, 22); // series 3, already tired
    tireCard(*g, kComSide, 2);
    place(kPlayerSide, 0, 5, 1);
    // Set directly so that applyBlockSuccess has a destroyed series to read.
    b().lastDestroyedSeries = 3;
    applyBlockSuccess(*g, p, kPlayerSide, 0);
    EXPECT_EQ(b().field[kComSide][0].cardState, kCardTired);
    EXPECT_EQ(b().field[kComSide][1].cardState, kCardReady);
    EXPECT_EQ(modal(), kPopupDarkMagicFade);
    // Lets the dark-magic fade run out, after which its layer5 sprite must be hidden.
    ASSERT_TRUE(runUntil([&] { return modal() == kPopupNone; }));
    EXPECT_EQ(g->sprites.layer5[0].state, 0);
}

TEST_F(AbilityTest, CardSeventeenDrawsUntilItFindsAnotherTiredCard) {
    place(kPlayerSide, 0, 17, 1);
    place(kPlayerSide, 1, 2);
    place(kPlayerSide, 3, 3);
    tireCard(*g, kPlayerSide, 0);
    tireCard(*g, kPlayerSide, 3);
    // Marks slot 0, card 17 itself, as the player's acting card.
    b().playerSlot = 0;
    // Four random results are fed in order. Slot 0 is card 17 itself, slot 1 is ready and slot 2
    // is empty, so only the fourth draw, slot 3, is readied; four recorded calls prove the earlier
    // draws were rejected.
    p.randoms = {0, 1, 2, 3};
    applyAttackSuccess(*g, p, kPlayerSide, 0);
    EXPECT_EQ(p.randomCalls, (std::vector<RandomCall>{{3, 0}, {3, 1}, {3, 2}, {3, 3}}));
    EXPECT_EQ(b().field[kPlayerSide][3].cardState, kCardReady);
    EXPECT_EQ(b().field[kPlayerSide][0].cardState, kCardTired);
}

TEST_F(AbilityTest, CardTwentyTwoThrowsOffTheLowestScoreAndTheLowerSlotOnATie) {
    place(kComSide, 0, 3);  // cost 1 + 400
    place(kComSide, 1, 21); // cost 1 + 400: equal, but a higher slot
    place(kComSide, 2, 12); // cost 1 + 200... at LV2 it would score 20 more
    place(kComSide, 3, 9);  // cost 1 + 200
    // Slots 2 and 3 tie at the lowest score, and the lower slot, 2, is chosen.
    EXPECT_EQ(chooseDestroyVictim(b(), kPlayerSide), 2);
    // At LV2 slot 2 scores 20 more, leaving slot 3 alone at the lowest.
    b().field[kComSide][2].level = 1;
    EXPECT_EQ(chooseDestroyVictim(b(), kPlayerSide), 3);
    place(kPlayerSide, 0, 22, 1);
    applyLifeHit(*g, p, kPlayerSide, 0);
    EXPECT_EQ(modal(), kPopupVictimFlies);
    EXPECT_EQ(b().turnEndPending, 1);
    ASSERT_TRUE(runUntil([&] { return modal() == kPopupNone; }));
    // After the victim's popup, slot 3 is emptied and the COM's field count drops from 4 to 3.
    EXPECT_EQ(b().field[kComSide][3].cardState, kCardNone);
    EXPECT_EQ(b().fieldCount[kComSide], 3);
    EXPECT_EQ(step(), kStepAttack);
}

TEST_F(AbilityTest, CardEightOfThePlayerShufflesTheComsItemsFaceDown) {
    // Item 1 is already used, so it must be shown face up and be unclickable.
    b().items[kComSide][1].used = 1;
    place(kPlayerSide, 0, 8, 1);
    p.randoms = {3}; // items 0, 1, 2 at x 494, 154, 324
    applyLifeHit(*g, p, kPlayerSide, 0);
    ASSERT_EQ(modal(), kPopupPlayerDestroysItem);
    const auto& choices = g->sprites.layer5;
    EXPECT_EQ(choices[0].x, 494);
    EXPECT_EQ(choices[1].x, 154);
    EXPECT_EQ(choices[2].x, 324);
    // Unused items show the card back; the used item 1 shows its IC07 face at srcX 120, the second
    // half of the 240-wide held/used picture.
    EXPECT_EQ(p.imageName(choices[0].image), "DATA\\CC00b");
    EXPECT_EQ(p.imageName(choices[1].image), "DATA\\IC07");
    EXPECT_EQ(choices[1].srcX, 120);
    frame();
    click(cx(choices[1]), cy(choices[1])); // already used: nothing happens
    EXPECT_EQ(modal(), kPopupPlayerDestroysItem);
    click(cx(choices[2]), cy(choices[2]));
    // Clicking the face-down item 2 destroys it.
    EXPECT_EQ(b().items[kComSide][2].used, 1);
    ASSERT_TRUE(runUntil([&] { return modal() == kPopupNone; }));
    EXPECT_EQ(step(), kStepAttack);
    // Once the popup closes, the battle returns to the attack step with the overlay hidden.
    EXPECT_EQ(g->sprites.layer4[kOverlaySlot].state, 0);
}

TEST_F(AbilityTest, CardEightOfTheComNeverPicksAUsedItem) {
    jumpTo(kStepComAttackResolve, kComSide, 5);
    b().items[kPlayerSide][0].used = 1;
    place(kComSide, 0, 8, 1);
    applyLifeHit(*g, p, kComSide, 0);
    ASSERT_EQ(modal(), kPopupComDestroysItem);
    // The random results are fed after the popup opens, since the COM picks while frames run. Item
    // 0 is already used, so the zeros cannot take effect: item 2 is destroyed and item 1 is
    // untouched.
    p.randoms = {0, 0, 2};
    ASSERT_TRUE(runUntil([&] { return modal() == kPopupNone; }));
    EXPECT_EQ(b().items[kPlayerSide][2].used, 1);
    EXPECT_EQ(b().items[kPlayerSide][1].used, 0);
    EXPECT_EQ(step(), kStepComAttack);
}

TEST_F(AbilityTest, CardElevenOfTheComRestoresItsSecondItemFirst) {
    jumpTo(kStepComAttackResolve, kComSide, 5);
    b().items[kComSide][0].used = 1;
    b().items[kComSide][1].used = 1;
    place(kComSide, 0, 11, 1);
    applyAttackSuccess(*g, p, kComSide, 0);
    ASSERT_EQ(modal(), kPopupComRestoresItem);
    EXPECT_EQ(p.imageName(g->sprites.layer5[2].image), "DATA\\CC00"); // unused ones stay face down
    ASSERT_TRUE(runUntil([&] { return modal() == kPopupNone; }));
    // Both items 0 and 1 were used; item 1 is restored and item 0 stays used.
    EXPECT_EQ(b().items[kComSide][1].used, 0);
    EXPECT_EQ(b().items[kComSide][0].used, 1);
}

TEST_F(AbilityTest, CardTwoShowsTheComsWholeHandUntilARightClick) {
    jumpTo(kStepSummon);
    place(kComSide, 0, 21);
    place(kPlayerSide, 0, 2);
    applyOnSummon(*g, p, kPlayerSide, 0);
    ASSERT_EQ(modal(), kPopupOpponentHand);
    // The COM's hand is laid out in layer5, starting with card 21's face.
    EXPECT_EQ(p.imageName(g->sprites.layer5[0].image), "DATA\\CC21");
    EXPECT_EQ(g->sprites.layer5[6].y, 250);
    // A right click anywhere closes the popup and hides every layer5 sprite.
    rclick(400, 240);
    EXPECT_EQ(modal(), kPopupNone);
    for (const Sprite& s : g->sprites.layer5)
        EXPECT_EQ(s.state, 0);
}

TEST_F(AbilityTest, TheComsBannerUsesTheLowerFrameAndCloses) {
    fireAbility(*g, p, kComSide, 21);
    EXPECT_EQ(modal(), kPopupAbilityBanner);
    // The COM's banner uses the lower frame, at srcY 480 of the two-frame bgf picture; the
    // player's uses srcY 0.
    EXPECT_EQ(g->sprites.layer4[kOverlaySlot].srcY, 480);
    EXPECT_EQ(g->panel.texts.ownerLine, "ＣＯＭ");
    p.mouseX = 400;
    p.mouseY = 240;
    p.buttons = kMouseLeft; // pressed at once: the banner's pause swallows it
    frame();
    EXPECT_EQ(modal(), kPopupAbilityBanner);
    // The button is released for one frame, so the following click is a new press.
    p.buttons = 0;
    frame();
    p.sounds.clear();
    click(400, 240);
    EXPECT_EQ(modal(), kPopupNone);
    EXPECT_TRUE(p.soundFilesPlayed().empty()); // closing the banner is silent
    // After closing, the overlay is back to the dim sheet at its top frame.
    EXPECT_EQ(g->sprites.layer4[kOverlaySlot].image, b().dimImage);
    EXPECT_EQ(g->sprites.layer4[kOverlaySlot].srcY, 0);
}

} // namespace
} // namespace lcq
