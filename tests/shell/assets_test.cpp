// The picture loader's header convention and the music rules.
#include "engine/assets.h"
#include "engine/scene_machine.h"
#include "game_folder_fixture.h"
#include "platform/fake_platform.h"
#include "platform/game_path.h"
#include "state/game.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <gtest/gtest.h>

namespace lcq {
namespace {

// Resets the image opener and the asset folder before the base fixture's teardown, so a test that
// swaps the opener or points the loader at another folder leaves no setting behind for the tests
// that follow.
class ImageLoaderTest : public lcq::testing::GameFolderTest {
  protected:
    void TearDown() override {
        setImageFileOpener(nullptr);
        setAssetFolder({});
        GameFolderTest::TearDown();
    }
    FakePlatform p;
};

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string, because
// the stream iterator then starts at its end.
std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The fake platform loads only bytes that start with "BM": a load that succeeds saw the signature
// restored, while the file on disk keeps its two spaces and is never written.
TEST_F(ImageLoaderTest, RestoresTheSignatureInMemoryAndNeverWritesTheFile) {
    writePicture("bg01");
    const std::filesystem::path file = folder / "DATA" / "bg01";
    // The timestamp is set an hour back so that any write during the loads would show up as a
    // changed time, even with a coarse file clock.
    const auto written = std::filesystem::last_write_time(file) - std::chrono::hours(1);
    std::filesystem::last_write_time(file, written);
    // With only the owner's read permission left, a write attempt on the file would fail.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    const std::string before = fileBytes(file);
    // The second load checks that the first one left nothing behind, on disk or in memory, that
    // changes the result.
    for (int load = 0; load < 2; ++load) {
        EXPECT_GE(loadImageFile(p, "DATA\\bg01"), 0) << "load " << load;
        EXPECT_EQ(fileBytes(file), before) << "load " << load;
        EXPECT_EQ(std::filesystem::last_write_time(file), written) << "load " << load;
    }
    // The first two bytes on disk are still the two spaces written by writePicture.
    EXPECT_EQ(signature("bg01"), "  ");
}

TEST_F(ImageLoaderTest, FindsFilesWhateverTheCase) {
    writePicture("SH00");
    // The request spells the name in lower case while the file on disk is upper case, and the load
    // still succeeds.
    EXPECT_GE(loadImageFile(p, "DATA\\sh00"), 0);
    EXPECT_EQ(signature("SH00"), "  ");
}

// An installed game reads its pictures from their own folder while it runs from the player's.
TEST_F(ImageLoaderTest, ReadsPicturesFromTheAssetFolder) {
    // The installed copy also starts with two spaces instead of the signature, like the fixture's
    // own pictures.
    const std::filesystem::path installed = folder / "installed";
    std::filesystem::create_directories(installed / "DATA");
    std::ofstream(installed / "DATA" / "bg01", std::ios::binary) << "  an installed bitmap";
    EXPECT_EQ(loadImageFile(p, "DATA\\bg01"), -1) << "the working folder holds no picture";
    setAssetFolder(installed);
    EXPECT_GE(loadImageFile(p, "DATA\\bg01"), 0);
    EXPECT_EQ(fileBytes(installed / "DATA" / "bg01"), "  an installed bitmap");
}

// An empty file and a one-byte file are both shorter than the two-byte signature, so they fail in
// the same way as a file that does not exist.
TEST_F(ImageLoaderTest, MissingOrTooShortFileGivesMinusOne) {
    std::ofstream(folder / "DATA" / "empty", std::ios::binary);
    std::ofstream(folder / "DATA" / "one", std::ios::binary) << " ";
    for (const char* name : {"DATA\\nothing", "DATA\\empty", "DATA\\one"})
        EXPECT_EQ(loadImageFile(p, name), -1) << name;
}

// Stands in for the opener and fails the way a permission error would: errno set and no stream
// returned.
std::FILE* refuseOpening(const std::filesystem::path&, const char*) {
    errno = EACCES;
    return nullptr;
}

// When the opener fails, the platform is never asked to load an image, and the file keeps its two
// spaces.
TEST_F(ImageLoaderTest, FileThatCannotBeOpenedGivesMinusOne) {
    writePicture("bg01");
    setImageFileOpener(refuseOpening);
    EXPECT_EQ(loadImageFile(p, "DATA\\bg01"), -1);
    EXPECT_TRUE(p.imageLoads.empty());
    EXPECT_EQ(signature("bg01"), "  ");
}

// A failed sprite load returns false, leaves the sprite without an image (-1) and sets both the
// quit request and the picture-failure flag.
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
    // Counts the recorded sound calls of one kind in the fake platform's log.
    int count(SoundCall::Kind kind) const {
        int n = 0;
        for (const SoundCall& s : p.sounds)
            n += s.kind == kind;
        return n;
    }
    FakePlatform p;
    Game g;
};

// With music disabled, none of these calls touch the platform, and the state stays 2 even though a
// handle is set.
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

// loadMusic leaves the state at 1 (loaded); play raises it to 2; pause drops it back to 1 without
// deleting the track; release deletes it and sets the state to 0.
TEST_F(MusicTest, PauseKeepsTheTrackAndPlayResumesItLooping) {
    loadMusic(g, p, "SE\\bgm11");
    EXPECT_EQ(g.audio.bgmState, 1);
    musicControl(g, p, kMusicPlay);
    EXPECT_EQ(g.audio.bgmState, 2);
    musicControl(g, p, kMusicPause);
    EXPECT_EQ(g.audio.bgmState, 1);
    EXPECT_EQ(count(SoundCall::Delete), 0);
    musicControl(g, p, kMusicPlay);
    // The Play call is second to last because resuming also sets the volume to 255 right after it.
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
    // With the random number 1, the shop draws "SE\\bgm02".
    p.randoms = {1};
    startShopMusic(g, p);
    EXPECT_EQ(p.sounds.front().file, "SE\\bgm02");
    const std::size_t calls = p.sounds.size();
    // A second start while the state is 2 adds no sound calls at all.
    startShopMusic(g, p);
    EXPECT_EQ(p.sounds.size(), calls);
    EXPECT_EQ(g.audio.bgmState, 2);
}

// Starting the reception music deletes the shop track first, which is the single Delete counted,
// and then plays "SE\\bgm00".
TEST_F(MusicTest, ReceptionReplacesWhateverPlayed) {
    startShopMusic(g, p);
    startReceptionMusic(g, p);
    EXPECT_EQ(count(SoundCall::Delete), 1);
    EXPECT_EQ(p.soundFilesPlayed().back(), "SE\\bgm00");
    EXPECT_EQ(g.audio.bgmState, 2);
}

// The bracket loads "SE\\bgm13", and the battle at stage 0 keeps that track instead of loading a
// second one.
TEST_F(MusicTest, BattleKeepsTheBracketTrack) {
    loadBracketMusic(g, p);
    g.shell.stageIndex = 0;
    loadBattleMusic(g, p);
    EXPECT_EQ(count(SoundCall::Load), 1);
    EXPECT_EQ(p.sounds.front().file, "SE\\bgm13");
    EXPECT_EQ(g.audio.bgmState, 1); // loaded, not yet played
}

// The first call records a load and then a play, so the Play sits at index 1 and uses
// kPlayBackground; the second call finds the state at 2 and plays nothing.
TEST_F(MusicTest, EndScreenPlaysOnceUnlessMusicIsLoaded) {
    playEndScreenMusic(g, p);
    ASSERT_EQ(count(SoundCall::Play), 1);
    EXPECT_EQ(p.sounds[1].value, kPlayBackground);
    EXPECT_EQ(g.audio.bgmState, 2);
    playEndScreenMusic(g, p);
    EXPECT_EQ(count(SoundCall::Play), 1);
}

// Five files load, from "SE\\17" to "SE\\24"; the second release finds the loaded flag cleared and
// deletes nothing more.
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
