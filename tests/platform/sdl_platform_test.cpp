// The SDL2 platform headless: real pictures, cached texts, virtual time, silent play without a device.
#include "game_folder_fixture.h"
#include "platform/sdl_platform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace lcq {
namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SdlPlatformTest : public lcq::testing::GameFolderTest {
  protected:
    std::unique_ptr<SdlPlatform> start(bool withSound = true, bool drawWhenLookedAt = false) {
        SdlPlatformOptions o;
        o.drawWhenLookedAt = drawWhenLookedAt;
        o.headless = true;
        o.virtualClock = true;
        o.scriptedInput = true;
        o.seeded = true;
        o.seed = 7;
        o.recordSounds = true;
        o.sound = withSound;
        auto p = std::make_unique<SdlPlatform>(o);
        EXPECT_EQ(p->InitPlatform(), 0);
        return p;
    }
    // A 4x2 bitmap: magenta on the left half, green (or `right`) on the right.
    void writeBitmap(const std::string& name, Uint32 right = 0x00c800) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 0, 255));
        SDL_Rect half{2, 0, 2, 2};
        SDL_FillRect(s, &half, SDL_MapRGB(s->format, Uint8(right >> 16), Uint8(right >> 8), Uint8(right)));
        SDL_SaveBMP(s, (folder / "DATA" / name).c_str());
        SDL_FreeSurface(s);
    }
    // The two halves of a 4x2 picture drawn keyed at the top left, as the screenshot shows them.
    std::pair<Uint32, Uint32> drawnHalves(SdlPlatform& p, int handle) {
        p.ClearScreen();
        p.DrawImageRect(0, 0, 0, 0, 4, 2, handle, true, false);
        p.FlipScreen();
        EXPECT_TRUE(p.saveScreenshot("halves.png"));
        SDL_Surface* loaded = IMG_Load("halves.png");
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        const std::pair<Uint32, Uint32> halves{pixelAt(shot, 0, 0), pixelAt(shot, 2, 0)};
        SDL_FreeSurface(shot);
        SDL_FreeSurface(loaded);
        return halves;
    }
    Uint32 pixelAt(SDL_Surface* shot, int x, int y) {
        return static_cast<Uint32*>(shot->pixels)[y * shot->pitch / 4 + x] & 0xffffff;
    }
};

TEST_F(SdlPlatformTest, DrawsPicturesKeyedOrOpaqueIntoTheScreenshot) {
    writeBitmap("tile");
    auto p = start();
    const int tile = p->LoadImage("DATA\\TILE");
    ASSERT_GE(tile, 0);
    EXPECT_EQ(p->imageName(tile), "DATA\\TILE");
    p->ClearScreen();
    p->DrawImageRect(10, 10, 0, 0, 4, 2, tile, true, false);  // magenta stays transparent
    p->DrawImageRect(20, 10, 0, 0, 4, 2, tile, false, false); // drawn as it is
    p->FlipScreen();
    ASSERT_TRUE(p->saveScreenshot("shot.png"));
    SDL_Surface* loaded = IMG_Load("shot.png");
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    EXPECT_EQ(shot->w, 768);
    EXPECT_EQ(shot->h, 480);
    EXPECT_EQ(pixelAt(shot, 10, 10), 0x000000u);
    EXPECT_EQ(pixelAt(shot, 12, 10), 0x00c800u);
    EXPECT_EQ(pixelAt(shot, 20, 10), 0xff00ffu);
    SDL_FreeSurface(shot);
    SDL_FreeSurface(loaded);
    p->DeleteAllImages();
    EXPECT_EQ(p->imageName(tile), "");
}

// Drawing kept until the picture is read gives the picture that drawing each frame at once gives:
// blending, boxes, mirrored and rotated copies and texts, frames that do not clear first, a picture
// deleted and another loaded in its slot between two frames, and a screenshot taken twice.
TEST_F(SdlPlatformTest, DrawingKeptUntilLookedAtGivesTheSamePictures) {
    writeBitmap("tile");
    writeBitmap("other");
    std::vector<std::string> shots[2];
    for (const bool kept : {false, true}) {
        auto p = start(false, kept);
        int tile = p->LoadImage("DATA\\TILE");
        ASSERT_GE(tile, 0);
        const std::string prefix = kept ? "kept" : "direct";
        for (int frame = 0; frame < 6; ++frame) {
            if (frame % 3 != 2) p->ClearScreen(); // every third frame draws over the last
            p->SetBlendMode(kBlendNone, 255);
            p->DrawImageStretched(0, 0, 768, 480, tile, false);
            p->DrawImageRect(10 + frame, 10, 0, 0, 4, 2, tile, true, frame % 2 == 1);
            p->DrawImageRotated(100, 100, 8.0, 0.3f * float(frame), tile, true, frame == 4);
            p->SetBlendMode(kBlendAlpha, 40 * frame);
            p->DrawBox(30, 30, 200, 120, 0x3060c0, frame % 2 == 0);
            p->DrawImageRect(50, 60, 0, 0, 4, 2, tile, false, false);
            p->SetFontType(frame % 2);
            p->DrawText(40 + frame, 200, "カードショップへ", 0xffffff, 0x202020);
            p->FlipScreen();
            if (frame == 3) {
                p->DeleteAllImages(); // the kept steps of this frame still use the old picture
                tile = p->LoadImage("DATA\\OTHER");
                ASSERT_GE(tile, 0);
            }
            if (frame % 2 == 1) {
                const std::string file = prefix + std::to_string(frame) + ".png";
                ASSERT_TRUE(p->saveScreenshot(file));
                ASSERT_TRUE(p->saveScreenshot(prefix + "again.png"));
                shots[kept].push_back(readFile(file));
                EXPECT_EQ(readFile(prefix + "again.png"), shots[kept].back());
            }
        }
    }
    ASSERT_EQ(shots[0].size(), 3u);
    for (std::size_t i = 0; i < shots[0].size(); ++i)
        EXPECT_TRUE(shots[0][i] == shots[1][i]) << "screenshot " << i << " differs";
}

// A picture decoded once is found again only for the same name, the same bytes and the same colour key:
// each load below must show what its own bytes and key make, whatever was loaded before.
TEST_F(SdlPlatformTest, APictureIsDecodedAgainWhenItsBytesOrColourKeyDiffer) {
    writeBitmap("green");
    writeBitmap("blue", 0x0000ff);
    const std::string green = readFile((folder / "DATA" / "green").string());
    const std::string blue = readFile((folder / "DATA" / "blue").string());
    struct Load {
        const std::string& bytes;
        Uint32 key;
        std::pair<Uint32, Uint32> halves;
    };
    const Load loads[] = {
        {green, 0xff00ff, {0x000000, 0x00c800}},
        {green, 0xff00ff, {0x000000, 0x00c800}}, // the same again: from the kept picture
        {blue, 0xff00ff, {0x000000, 0x0000ff}},  // the same name, other bytes
        {green, 0x00c800, {0xff00ff, 0x000000}}, // the same bytes, another colour key
        {green, 0xff00ff, {0x000000, 0x00c800}},
    };
    auto p = start(false, true);
    for (const Load& load : loads) {
        p->SetColorKey(int(load.key >> 16), int(load.key >> 8 & 0xff), int(load.key & 0xff));
        const int handle = p->LoadImageFromMemory(
            "DATA\\TILE", reinterpret_cast<const unsigned char*>(load.bytes.data()), load.bytes.size());
        ASSERT_GE(handle, 0);
        EXPECT_EQ(drawnHalves(*p, handle), load.halves) << "key " << std::hex << load.key;
        p->DeleteAllImages();
    }
}

TEST_F(SdlPlatformTest, TextIsRasterisedOnceAndDrawnFromTheCache) {
    auto p = start();
    for (int frame = 0; frame < 3; ++frame) {
        p->ClearScreen();
        p->SetFontType(1);
        p->DrawText(10, 10, "ＰＬＥＡＳＥ ＣＬＩＣＫ", 0xffffff, 0);
        p->DrawText(10, 40, "カードショップへ", 0xffffff, 0);
        p->SetFontType(0);
        p->DrawText(10, 70, "カードショップへ", 0xffffff, 0); // plain type is another texture
        p->FlipScreen();
    }
    EXPECT_EQ(p->cachedTexts(), 3u);
}

TEST_F(SdlPlatformTest, VirtualClockMovesOnlyWithPresentsAndWaits) {
    auto p = start();
    const auto t0 = p->GetMillis();
    for (int i = 0; i < 3; ++i)
        p->FlipScreen();
    EXPECT_EQ(p->GetMillis() - t0, 50);
    p->WaitMillis(300);
    p->SleepMillis(16);
    EXPECT_EQ(p->GetMillis() - t0, 366);
}

TEST_F(SdlPlatformTest, SeededRandomStaysInRangeAndRepeats) {
    auto a = start();
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) {
        const int v = a->GetRandom(2);
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 2);
        first.push_back(v);
    }
    EXPECT_EQ(a->GetRandom(0), 0);
    a->ShutdownPlatform();
    auto b = start();
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(b->GetRandom(2), first[i]);
}

TEST_F(SdlPlatformTest, WithoutASoundDeviceEverySoundCallIsSilent) {
    auto p = start(false);
    EXPECT_FALSE(p->soundAvailable());
    const int h = p->LoadSound("SE\\01", 3, -1);
    EXPECT_EQ(h, -1);
    p->PlaySound(h, kPlayLoop, true);
    p->PlaySoundFile("SE\\02", kPlayWait);
    p->SetSoundVolume(300, h);
    p->StopSound(h);
    p->DeleteHandle(h);
    const auto started = p->takeStartedSounds();
    ASSERT_EQ(started.size(), 1u); // the request is still noted
    EXPECT_EQ(started[0].file, "SE\\02");
}

TEST_F(SdlPlatformTest, ScriptedMouseStaysOnTheScreen) {
    auto p = start();
    p->setScriptedMouse(900, -4, kMouseLeft | 8);
    int x = 0, y = 0;
    p->GetMousePosition(x, y);
    EXPECT_EQ(x, 767);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(p->GetMouseButtons(), kMouseLeft);
}

TEST_F(SdlPlatformTest, MissingFontIsReportedAndStartFails) {
    SdlPlatformOptions o;
    o.headless = true;
    o.fontPath = "/nonexistent/font.ttf";
    SdlPlatform p(o);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(p.InitPlatform(), -1);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("/nonexistent/font.ttf"), std::string::npos);
}

} // namespace
} // namespace lcq

namespace lcq {
namespace {

// A 16-bit PCM WAV file of silence: `frames` frames at `rate` Hz with `channels` channels.
void writeSilentWav(const std::filesystem::path& file, int rate, int channels, int frames) {
    const std::uint32_t dataBytes = std::uint32_t(frames * channels * 2);
    std::string b;
    const auto put = [&b](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.push_back(char((v >> (8 * i)) & 0xff));
    };
    b += "RIFF";
    put(36 + dataBytes, 4);
    b += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(std::uint32_t(channels), 2);
    put(std::uint32_t(rate), 4);
    put(std::uint32_t(rate * channels * 2), 4);
    put(std::uint32_t(channels * 2), 2);
    put(16, 2);
    b += "data";
    put(dataBytes, 4);
    b.append(dataBytes, '\0');
    std::ofstream(file, std::ios::binary) << b;
}

// A sound the game waits for holds the game's clock for the sound's own length, whatever its rate and
// the rate the mixer runs at.
TEST_F(SdlPlatformTest, AWaitedSoundLastsItsLength) {
    struct Case {
        const char* name;
        int rate, channels, frames, millis;
    };
    const Case cases[] = {{"SE\\90", 22050, 1, 11025, 500},
                          {"SE\\91", 22050, 2, 33075, 1500},
                          {"SE\\92", 44100, 2, 22050, 500},
                          {"SE\\93", 11025, 1, 2205, 200}};
    for (const Case& c : cases)
        writeSilentWav(folder / "SE" / (std::string(c.name).substr(3)), c.rate, c.channels, c.frames);
    auto p = start();
    if (!p->soundAvailable()) GTEST_SKIP() << "no sound device, not even SDL's dummy one";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int t0 = p->GetMillis();
        p->PlaySoundFile(c.name, kPlayWait);
        EXPECT_EQ(p->GetMillis() - t0, c.millis);
        const int h = p->LoadSound(c.name, 3, -1);
        ASSERT_GE(h, 0);
        t0 = p->GetMillis();
        p->PlaySound(h, kPlayWait, true);
        EXPECT_EQ(p->GetMillis() - t0, c.millis);
    }
}

// Every missing sound is named on standard error, each once however often it is asked for.
TEST_F(SdlPlatformTest, EveryMissingSoundIsNamedOnce) {
    auto p = start();
    if (!p->soundAvailable()) GTEST_SKIP() << "no sound device, not even SDL's dummy one";
    ::testing::internal::CaptureStderr();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(p->LoadSound("SE\\77", 3, -1), -1);
        p->PlaySoundFile("SE\\78", kPlayBackground);
        EXPECT_EQ(p->LoadSound("SE\\79", 3, -1), -1);
    }
    const std::string errors = ::testing::internal::GetCapturedStderr();
    for (const char* name : {"SE\\77", "SE\\78", "SE\\79"}) {
        const std::size_t first = errors.find(name);
        EXPECT_NE(first, std::string::npos) << name << " is not named: " << errors;
        EXPECT_EQ(errors.find(name, first + 1), std::string::npos) << name << " is named twice: " << errors;
    }
}

} // namespace
} // namespace lcq
