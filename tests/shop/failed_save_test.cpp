// A save the disk refuses undoes the action: every save file stays byte for byte as it was, the
// values in memory (points, wp, counters, deck list, tournament) go back to what they were, the
// player hears SE\43 and reads the notice, and the same action succeeds once the disk has room.
#include "app/main_loop.h"
#include "engine/save_action.h"
#include "engine/scene_machine.h"
#include "kill_sweep.h"
#include "save/save_data.h"
#include "save/save_file.h"
#include "shop_fixture.h"
#include "state/game.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace lcq {
namespace {

// A full disk: every save write creates its temporary file and runs out of room writing it.
class FullDisk : public WriteFaults {
  public:
    int failure(WriteStep step, const std::filesystem::path&) override {
        return step == WriteStep::kWrite ? ENOSPC : 0;
    }

  private:
    ScopedWriteFaults scope_{*this};
};

using Files = std::map<std::string, std::string>;

// Every file of DATA that is not a picture, with its bytes.
Files saveFiles() {
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator("DATA")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (bytes.rfind("  ", 0) == 0) continue; // a picture
        files[entry.path().filename().string()] = bytes;
    }
    return files;
}

template <typename T> bool sameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

class FailedSaveTest;

struct ActionCase {
    const char* name;
    std::function<void(FailedSaveTest&)> setUp; // leads to the moment before the action
    std::function<void(FailedSaveTest&)> act;   // the player's clicks
    std::function<void(FailedSaveTest&)> check; // what the action kept, once the disk had room
};

class FailedSaveTest : public lcq::testing::ShopFixture, public ::testing::WithParamInterface<ActionCase> {
  public:
    // A member with points, wp and statistics, as registration and some play leave them.
    void member(int points, int wp) {
        createStats("DATA", p.GetLocalDateTime());
        writeStarterData("DATA", g->deckLeaders);
        g->profile.tournamentLevel = 1;
        g->profile.points = points;
        g->profile.wpBalance = wp;
        saveProfile("DATA", g->profile);
    }
    PlayerProfile savedProfile() const {
        PlayerProfile saved;
        loadProfile("DATA", saved);
        return saved;
    }
    bool noticeShown() const {
        const std::vector<std::string> texts = p.textsDrawn();
        return std::find(texts.begin(), texts.end(), kSaveFailedText) != texts.end();
    }
};

// clang-format off
const ActionCase kActions[] = {
    {"Registration",
     [](FailedSaveTest& t) {
         changeScene(*t.g, t.p, kSceneFirstVisit);
         for (int line = 1; line < 3; ++line) {
             t.runUntilStep(1);
             t.click(400, 420);
         }
         t.click(400, 420); // line 3: the register button appears
     },
     [](FailedSaveTest& t) { t.click(384, 240); },
     [](FailedSaveTest& t) {
         EXPECT_EQ(t.savedProfile().tournamentLevel, 1);
         EXPECT_EQ(t.savedProfile().points, 10);
         DeckLeaders leaders{};
         loadDeckLeaders("DATA", leaders);
         EXPECT_EQ(leaders[0], 6);
     }},
    // The music switched off before the first visit: a profile is there, the rest is written new.
    {"RegistrationAfterTheMusicSwitch",
     [](FailedSaveTest& t) {
         t.g->profile.bgmEnabled = 0;
         saveProfile("DATA", t.g->profile);
         changeScene(*t.g, t.p, kSceneFirstVisit);
         for (int line = 1; line < 3; ++line) {
             t.runUntilStep(1);
             t.click(400, 420);
         }
         t.click(400, 420);
     },
     [](FailedSaveTest& t) { t.click(384, 240); },
     [](FailedSaveTest& t) {
         EXPECT_EQ(t.savedProfile().tournamentLevel, 1);
         EXPECT_EQ(t.savedProfile().bgmEnabled, 0);
         EXPECT_EQ(loadStats("DATA")->characterCardsOwned, 7);
     }},
    {"CapsuleTurn",
     [](FailedSaveTest& t) {
         t.member(10, 0);
         t.g->shop.capsuleSeries = 1;
         changeScene(*t.g, t.p, kSceneCapsuleMachine);
         t.runUntilStep(1);
     },
     [](FailedSaveTest& t) {
         t.p.randoms = {0, 3, 0}; // class B, card 4
         t.click(670, 300);
     },
     [](FailedSaveTest& t) {
         EXPECT_EQ(t.savedProfile().points, 8);
         EXPECT_EQ(loadSeriesFlags("DATA", 1)[3], 1);
         EXPECT_EQ(loadStats("DATA")->cardsDrawn, 1);
         EXPECT_EQ(loadStats("DATA")->characterCardsOwned, 8);
     }},
    {"PackPurchase",
     [](FailedSaveTest& t) {
         t.member(10, 300);
         changeScene(*t.g, t.p, kSceneSpecialPacks);
         t.frames(1);
     },
     [](FailedSaveTest& t) {
         t.click(170, 200); // the Platinum pack
         t.p.randoms = {0, 0};
         t.click(200, 440); // yes
     },
     [](FailedSaveTest& t) {
         EXPECT_EQ(t.savedProfile().wpBalance, 0);
         EXPECT_EQ(loadSeriesFlags("DATA", 1)[11], 1);
     }},
    {"DataInitialisation",
     [](FailedSaveTest& t) {
         t.member(55, 120);
         changeScene(*t.g, t.p, kSceneOptions);
         t.frames(1);
     },
     [](FailedSaveTest& t) {
         t.click(440, 288); // データ初期化 [実行]
         t.click(170, 298);
         t.click(370, 298);
         t.click(570, 298);
         t.frames(3);
     },
     [](FailedSaveTest& t) {
         EXPECT_EQ(t.savedProfile().points, 0);
         EXPECT_EQ(t.savedProfile().wpBalance, 0);
         EXPECT_EQ(t.savedProfile().tournamentLevel, 0);
     }},
    {"MusicSwitch",
     [](FailedSaveTest& t) {
         t.member(55, 120);
         changeScene(*t.g, t.p, kSceneOptions);
         t.frames(1);
     },
     [](FailedSaveTest& t) { t.click(440, 208); },
     [](FailedSaveTest& t) { EXPECT_EQ(t.savedProfile().bgmEnabled, 0); }},
};
// clang-format on

TEST_P(FailedSaveTest, ARefusedSaveUndoesTheActionAndTheNextTryKeepsIt) {
    const ActionCase& c = GetParam();
    c.setUp(*this);
    const Files before = saveFiles();
    const PlayerProfile profile = g->profile;
    const DeckLeaders leaders = g->deckLeaders;
    const TournamentRecord tournament = g->tournament;
    p.sounds.clear();
    ::testing::internal::CaptureStderr();
    {
        FullDisk full;
        c.act(*this);
    }
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("could not save"), std::string::npos) << errors;
    EXPECT_EQ(saveFiles(), before);
    EXPECT_TRUE(sameBytes(g->profile, profile));
    EXPECT_TRUE(sameBytes(g->deckLeaders, leaders));
    EXPECT_TRUE(sameBytes(g->tournament, tournament));
    const std::vector<std::string> played = p.soundFilesPlayed();
    EXPECT_NE(std::find(played.begin(), played.end(), "SE\\43"), played.end());
    frames(1);
    EXPECT_TRUE(noticeShown());
    frames(kSaveFailedNoticeFrames);
    EXPECT_FALSE(noticeShown());

    c.act(*this); // the disk has room again
    EXPECT_NE(saveFiles(), before);
    c.check(*this);
}

// Killed at any step of its save (the power failing), an action is kept whole or not at all: the next
// start finds the save files as they were before it or as it left them.
TEST_P(FailedSaveTest, AKillAtAnySaveStepKeepsTheActionWholeOrNotAtAll) {
    GetParam().setUp(*this);
    const testing::KillSweep sweep = testing::sweepKills(folder / "DATA", [this] { GetParam().act(*this); });
    for (const std::string& broken : sweep.broken)
        ADD_FAILURE() << broken;
    EXPECT_EQ(sweep.before + sweep.after, sweep.steps);
    EXPECT_GT(sweep.after, 0);
}

INSTANTIATE_TEST_SUITE_P(Actions, FailedSaveTest, ::testing::ValuesIn(kActions),
                         [](const auto& info) { return std::string(info.param.name); });

// The notice says why the save failed: no room on the disk, or the folder refused it (no permission,
// a read-only disk, a folder standing where the profile belongs), each with its own text.
TEST_F(FailedSaveTest, TheNoticeTellsTheDiskFromAFolderThatRefuses) {
    struct Case {
        const char* name;
        int error;        // what the write fails with, or 0 for a folder where pdata2 belongs
        std::string_view text; // the notice
    };
    const Case cases[] = {
        {"no room", ENOSPC, kSaveFailedText},
        {"no permission", EACCES, kSaveRefusedText},
        {"read-only disk", EROFS, kSaveRefusedText},
        {"a folder for pdata2", 0, kSaveRefusedText},
    };
    member(55, 120);
    changeScene(*g, p, kSceneOptions);
    frames(1);
    for (const Case& c : cases) {
        struct Refusing : WriteFaults {
            int error = 0;
            int failure(WriteStep step, const std::filesystem::path&) override {
                return step == WriteStep::kCreate ? error : 0;
            }
        } refusing;
        refusing.error = c.error;
        ScopedWriteFaults scope(refusing);
        std::filesystem::remove(folder / "DATA" / "pdata2");
        if (c.error == 0) std::filesystem::create_directory(folder / "DATA" / "pdata2");
        ::testing::internal::CaptureStderr();
        click(440, 208); // the music switch
        const std::string errors = ::testing::internal::GetCapturedStderr();
        frames(1);
        const std::vector<std::string> texts = p.textsDrawn();
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.text), texts.end()) << c.name << ": " << errors;
        EXPECT_EQ(g->profile.bgmEnabled, 1) << c.name;
        std::filesystem::remove(folder / "DATA" / "pdata2");
        frames(kSaveFailedNoticeFrames);
    }
}

// Registration and the data initialisation write over the player's files: a copy of them is kept
// first, in DATA/backup-YYYYMMDD-HHMMSS (the fake clock's 2013-10-05 12:00:00).
class BackupBeforeOverwriteTest : public FailedSaveTest {
  protected:
    std::string backedUp(const std::string& name) const {
        std::ifstream in(folder / "DATA" / "backup-20131005-120000" / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

TEST_F(BackupBeforeOverwriteTest, DataInitialisationKeepsACopyFirst) {
    member(55, 120);
    const Files before = saveFiles();
    changeScene(*g, p, kSceneOptions);
    frames(1);
    for (const auto& [x, y] : {std::pair{440, 288}, {170, 298}, {370, 298}, {570, 298}})
        click(x, y);
    frames(3);
    ASSERT_EQ(savedProfile().points, 0);
    for (const auto& [name, bytes] : before)
        EXPECT_EQ(backedUp(name), bytes) << name;
}

TEST_F(BackupBeforeOverwriteTest, RegistrationOverAPlayersFilesKeepsACopyFirst) {
    member(55, 120);
    std::filesystem::remove(folder / "DATA" / "pdata1"); // statistics lost: the profile says "new"
    g->profile.tournamentLevel = 0;
    saveProfile("DATA", g->profile);
    const Files before = saveFiles();
    changeScene(*g, p, kSceneFirstVisit);
    for (int line = 1; line < 3; ++line) {
        runUntilStep(1);
        click(400, 420);
    }
    click(400, 420);
    click(384, 240);
    ASSERT_EQ(savedProfile().tournamentLevel, 1);
    ASSERT_FALSE(before.empty());
    for (const auto& [name, bytes] : before)
        EXPECT_EQ(backedUp(name), bytes) << name;
}

TEST_F(BackupBeforeOverwriteTest, ANewPlayersRegistrationMakesNoCopy) {
    changeScene(*g, p, kSceneFirstVisit);
    for (int line = 1; line < 3; ++line) {
        runUntilStep(1);
        click(400, 420);
    }
    click(400, 420);
    click(384, 240);
    ASSERT_EQ(savedProfile().tournamentLevel, 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "DATA" / "backup-20131005-120000"));
}

} // namespace
} // namespace lcq
