// The save writes of a registration and of a purchase: each file of the action once, in the order the
// action first wrote it (the card into the collection before the price, the statistics after), and
// last the commit record that makes them reach the disk together (a kill anywhere keeps them whole or
// leaves them out: the kill sweeps of failed_save_test.cpp).
#include "app/main_loop.h"
#include "engine/scene_machine.h"
#include "save/save_data.h"
#include "save/save_file.h"
#include "shop_fixture.h"
#include "state/game.h"
#include "state/shop_state.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace lcq {
namespace {

// Notes the file of every save write, in order.
class WriteLog : public WriteFaults {
  public:
    int failure(WriteStep step, const std::filesystem::path& target) override {
        if (step == WriteStep::kCreate) files.push_back(target.filename().string());
        return 0;
    }
    std::vector<std::string> files;

  private:
    ScopedWriteFaults scope_{*this};
};

class PurchaseOrderTest : public lcq::testing::ShopFixture {};

TEST_F(PurchaseOrderTest, CapsuleTurnKeepsTheCardBeforeThePointsAndCountsItLast) {
    createStats("DATA", p.GetLocalDateTime());
    g->profile.points = 10;
    g->shop.capsuleSeries = 1;
    changeScene(*g, p, kSceneCapsuleMachine);
    runUntilStep(1);
    WriteLog log;
    p.mouseX = 670;
    p.mouseY = 300;
    frames(1);
    p.randoms = {0, 3, 0}; // class B, card 4
    p.buttons = kMouseLeft;
    frames(1);
    p.buttons = 0;
    EXPECT_EQ(log.files, (std::vector<std::string>{"card0", "pdata2", "pdata1", "save-commit"}));
    EXPECT_EQ(loadSeriesFlags("DATA", 1)[3], 1);
    EXPECT_EQ(g->profile.points, 8);
}

TEST_F(PurchaseOrderTest, PackPurchaseKeepsTheCardBeforeTheWp) {
    createStats("DATA", p.GetLocalDateTime());
    g->profile.wpBalance = 300;
    changeScene(*g, p, kSceneSpecialPacks);
    click(170, 200); // the Platinum pack
    ASSERT_EQ(g->shell.sceneStep, 1);
    WriteLog log;
    p.randoms = {0, 0};
    click(200, 440); // yes
    EXPECT_EQ(log.files, (std::vector<std::string>{"card0", "pdata2", "pdata1", "save-commit"}));
    EXPECT_EQ(loadSeriesFlags("DATA", 1)[11], 1);
    EXPECT_EQ(g->profile.wpBalance, 0);
}

// The profile's tournament level is what makes the title lead to the hub: it goes with the rest of the
// registration, written once, and the commit record last.
TEST_F(PurchaseOrderTest, RegistrationWritesEveryFileOnceAndTheCommitRecordLast) {
    changeScene(*g, p, kSceneFirstVisit);
    for (int line = 1; line < 3; ++line) {
        runUntilStep(1);
        click(400, 420);
    }
    click(400, 420); // line 3: the register button appears
    WriteLog log;
    click(384, 240);
    ASSERT_FALSE(log.files.empty());
    EXPECT_EQ(log.files.front(), "pdata0");
    EXPECT_EQ(log.files.back(), "save-commit");
    for (const std::string& file : log.files)
        EXPECT_EQ(std::count(log.files.begin(), log.files.end(), file), 1) << file;
    EXPECT_EQ(std::count(log.files.begin(), log.files.end(), "pdata2"), 1);
    PlayerProfile saved;
    loadProfile("DATA", saved);
    EXPECT_EQ(saved.tournamentLevel, 1);
    EXPECT_EQ(saved.points, 10);
}

} // namespace
} // namespace lcq
