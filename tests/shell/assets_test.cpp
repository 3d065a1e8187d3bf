// The picture loader's header convention and the music rules.
#include "engine/assets.h"
#include "engine/scene_machine.h"
#include "game_folder_fixture.h"
#include "platform/fake_platform.h"
#include "state/game.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

namespace lcq {
namespace {

class ImageLoaderTest : public lcq::testing::GameFolderTest {
  protected:
    void TearDown() override {
        setImageFileOpener(nullptr);
        GameFolderTest::TearDown();
    }
    FakePlatform p;
};

TEST_F(ImageLoaderTest, RestoresTheSignatureOnlyWhileLoading) {
    writePicture("bg01");
    for (int load = 0; load < 2; ++load) {
        EXPECT_GE(loadImageFile(p, "DATA\\bg01"), 0) << "load " << load;
        EXPECT_EQ(signature("bg01"), "  ") << "load " << load;
    }
}

TEST_F(ImageLoaderTest, FindsFilesWhateverTheCase) {
    writePicture("SH00");
    EXPECT_GE(loadImageFile(p, "DATA\\sh00"), 0);
    EXPECT_EQ(signature("SH00"), "  ");
}

TEST_F(ImageLoaderTest, MissingFileGivesMinusOne) {
    EXPECT_EQ(loadImageFile(p, "DATA\\nothing"), -1);
}

std::FILE* refuseWriting(const char*, const char*) {
    errno = EACCES;
    return nullptr;
}

TEST_F(ImageLoaderTest, FileThatCannotBeOpenedForWritingIsLeftUntouched) {
    writePicture("bg01");
    setImageFileOpener(refuseWriting);
    EXPECT_EQ(loadImageFile(p, "DATA\\bg01"), -1);
    EXPECT_TRUE(p.imageLoads.empty());
    EXPECT_EQ(signature("bg01"), "  ");
}

TEST_F(ImageLoaderTest, FailedSpriteLoadAsksTheGameToQuit) {
    auto g = std::make_unique<Game>();
    Sprite s;
    EXPECT_FALSE(loadSprite(*g, p, s, "DATA\\absent"));
    EXPECT_EQ(s.image, -1);
    EXPECT_EQ(g->shell.quitRequested, 1);
    EXPECT_EQ(g->shell.pictureFailed, 1);
}

class MusicTest : public ::testing::Test {
  protected:
    int count(SoundCall::Kind kind) const {
        int n = 0;
        for (const SoundCall& s : p.sounds)
            n += s.kind == kind;
        return n;
    }
    FakePlatform p;
    Game g;
};

TEST_F(MusicTest, NothingHappensWithMusicOff) {
    g.profile.bgmEnabled = 0;
    g.audio.bgmState = 2;
    g.audio.bgmHandle = kFirstSoundHandle;
    for (int op : {kMusicPause, kMusicPlay, kMusicRelease})
        musicControl(g, p, op);
    startShopMusic(g, p);
    startReceptionMusic(g, p);
    EXPECT_TRUE(p.sounds.empty());
    EXPECT_EQ(g.audio.bgmState, 2);

    g.audio.bgmState = 0;
    startReceptionMusic(g, p);
    playEndScreenMusic(g, p);
    EXPECT_TRUE(p.sounds.empty());
    // No track is drawn for the shop either: the random number stays for whatever comes next.
    p.randoms = {1};
    startShopMusic(g, p);
    EXPECT_TRUE(p.sounds.empty());
    EXPECT_EQ(p.randoms.size(), 1u);
}

TEST_F(MusicTest, PauseKeepsTheTrackAndPlayResumesItLooping) {
    loadMusic(g, p, "SE\\bgm11");
    EXPECT_EQ(g.audio.bgmState, 1);
    musicControl(g, p, kMusicPlay);
    EXPECT_EQ(g.audio.bgmState, 2);
    musicControl(g, p, kMusicPause);
    EXPECT_EQ(g.audio.bgmState, 1);
    EXPECT_EQ(count(SoundCall::Delete), 0);
    musicControl(g, p, kMusicPlay);
    const SoundCall& play = p.sounds[p.sounds.size() - 2];
    EXPECT_EQ(play.kind, SoundCall::Play);
    EXPECT_EQ(play.value, kPlayLoop);
    EXPECT_EQ(p.sounds.back().kind, SoundCall::Volume);
    EXPECT_EQ(p.sounds.back().value, 255);
    musicControl(g, p, kMusicRelease);
    EXPECT_EQ(g.audio.bgmState, 0);
    EXPECT_EQ(count(SoundCall::Delete), 1);
}

TEST_F(MusicTest, ShopMusicAlreadyPlayingContinues) {
    p.randoms = {1};
    startShopMusic(g, p);
    EXPECT_EQ(p.sounds.front().file, "SE\\bgm02");
    const std::size_t calls = p.sounds.size();
    startShopMusic(g, p);
    EXPECT_EQ(p.sounds.size(), calls);
    EXPECT_EQ(g.audio.bgmState, 2);
}

TEST_F(MusicTest, ReceptionReplacesWhateverPlayed) {
    startShopMusic(g, p);
    startReceptionMusic(g, p);
    EXPECT_EQ(count(SoundCall::Delete), 1);
    EXPECT_EQ(p.soundFilesPlayed().back(), "SE\\bgm00");
    EXPECT_EQ(g.audio.bgmState, 2);
}

TEST_F(MusicTest, BattleKeepsTheBracketTrack) {
    loadBracketMusic(g, p);
    g.shell.stageIndex = 0;
    loadBattleMusic(g, p);
    EXPECT_EQ(count(SoundCall::Load), 1);
    EXPECT_EQ(p.sounds.front().file, "SE\\bgm13");
    EXPECT_EQ(g.audio.bgmState, 1); // loaded, not yet played
}

TEST_F(MusicTest, EndScreenPlaysOnceUnlessMusicIsLoaded) {
    playEndScreenMusic(g, p);
    ASSERT_EQ(count(SoundCall::Play), 1);
    EXPECT_EQ(p.sounds[1].value, kPlayBackground);
    EXPECT_EQ(g.audio.bgmState, 2);
    playEndScreenMusic(g, p);
    EXPECT_EQ(count(SoundCall::Play), 1);
}

TEST_F(MusicTest, BattleSoundsLoadOnceAndReleaseTogether) {
    loadBattleSounds(g, p);
    EXPECT_EQ(count(SoundCall::Load), 5);
    EXPECT_EQ(p.sounds[0].file, "SE\\17");
    EXPECT_EQ(p.sounds[4].file, "SE\\24");
    releaseBattleSounds(g, p);
    releaseBattleSounds(g, p);
    EXPECT_EQ(count(SoundCall::Delete), 5);
    EXPECT_EQ(g.audio.battleSoundsLoaded, 0);
}

} // namespace
} // namespace lcq
