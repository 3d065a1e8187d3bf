/*
 * Loads pictures, sounds and music through the Platform and keeps their handles in Game. A picture
 * is read whole from disk or through an installed opener, given a bitmap signature and decoded
 * from memory; loadSprite turns a failure into a request to quit. releaseSlotPicture deletes a
 * handle only when no sprite still shows it. Music moves through bgmState: 0 nothing loaded, 1
 * loaded and stopped, 2 playing; loadMusic leaves state 0 and musicControl moves between the
 * others, all of it skipped while the profile's music is off.
 */
#include "engine/assets.h"

#include "engine/game_texts.h"
#include "platform/game_path.h"
#include "platform/os.h"
#include "platform/platform.h"
#include "platform/startup_checks.h"
#include "state/game.h"

#include <cstdio>
#include <string>
#include <vector>

namespace lcq {

namespace {

// Null means files are opened with os::openFile; setImageFileOpener changes this for every later
// picture read.
ImageFileOpener gOpener = nullptr;

// Far above any picture of the game (the largest is a few megabytes): a bigger file is not one of them.
constexpr std::size_t kLargestPicture = 64u << 20;

// Reads a picture file whole into `bytes`, which keeps its room for the next load (a scene entry loads
// several pictures). False when the file cannot be opened or read, or is too big to be a picture.
bool readPictureFile(const std::filesystem::path& file, std::vector<unsigned char>& bytes) {
    std::FILE* f = gOpener ? gOpener(file, "rb") : os::openFile(file, "rb");
    if (!f) return false;
    bytes.clear();
    unsigned char chunk[64 * 1024];
    bool ok = true;
    for (std::size_t n; ok && (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) {
        // The size is checked before each append, so `bytes` never grows past 64 MiB (67,108,864
        // bytes); the first chunk that would cross it ends the read as a failure.
        ok = bytes.size() + n <= kLargestPicture;
        if (ok) bytes.insert(bytes.end(), chunk, chunk + n);
    }
    // fread returning 0 ends the loop both at end of file and on an error; ferror tells them
    // apart.
    ok = ok && !std::ferror(f);
    std::fclose(f);
    return ok;
}

// The five effects a battle keeps in memory, in the order the battle refers to them.
constexpr const char* kBattleSoundFiles[5] = {"SE\\17", "SE\\18", "SE\\10", "SE\\22", "SE\\24"};

} // namespace

void setImageFileOpener(ImageFileOpener opener) {
    gOpener = opener;
}

int loadImageFile(Platform& p, std::string_view path) {
    // One buffer serves every call, so its capacity carries over from one load to the next.
    static std::vector<unsigned char> bytes;
    const std::filesystem::path file = resolveAssetPath(path);
    int handle = -1;
    // At least two bytes must be there before the first two are overwritten.
    if (readPictureFile(file, bytes) && bytes.size() >= 2) {
        // The file's first two bytes are replaced by the bitmap signature "BM", whatever the file
        // holds there.
        bytes[0] = 'B';
        bytes[1] = 'M';
        handle = p.LoadImageFromMemory(path, bytes.data(), bytes.size());
    }
    // Any failure (open, read, size or decode) prints one line to stderr and returns -1.
    if (handle < 0)
        std::fprintf(stderr, "lcq: cannot load picture %.*s (%s): %s\n", int(path.size()), path.data(),
                     utf8Path(file).c_str(), pictureProblem(file).c_str());
    return handle;
}

bool loadSprite(Game& g, Platform& p, Sprite& slot, std::string_view path) {
    // On failure the slot holds -1 and both quit flags are set.
    slot.image = loadImageFile(p, localisedPicture(g, path));
    if (slot.image >= 0) return true;
    g.shell.quitRequested = 1;
    g.shell.pictureFailed = 1;
    return false;
}

void releaseSlotPicture(Game& g, Platform& p, Sprite& slot) {
    const int handle = slot.image;
    // The slot is cleared before the scan so that it does not count as still holding its own
    // handle; any other sprite in the backdrop or the six layers that shows the handle keeps it
    // alive.
    slot.image = -1;
    if (handle < 0) return;
    SpriteTables& t = g.sprites;
    bool held = t.backdrop.image == handle;
    auto scan = [&](const auto& table) {
        for (const Sprite& s : table)
            held = held || s.image == handle;
    };
    scan(t.layer1);
    scan(t.layer2);
    scan(t.layer3);
    scan(t.layer4);
    scan(t.layer5);
    scan(t.layer6);
    if (!held) p.DeleteHandle(handle);
}

void playEffect(Platform& p, std::string_view path) {
    p.PlaySoundFile(path, kPlayBackground);
}

void musicControl(Game& g, Platform& p, int operation) {
    AudioState& a = g.audio;
    // With the music off, nothing happens, not even a release.
    if (g.profile.bgmEnabled != 1) return;
    switch (operation) {
    case kMusicRelease:
        if (a.bgmState > 0) {
            p.StopSound(a.bgmHandle);
            p.DeleteHandle(a.bgmHandle);
            a.bgmState = 0;
        }
        break;
    case kMusicPause:
        // Pausing keeps the handle, so kMusicPlay can resume it; play acts only from state 1, so a
        // second play while playing does nothing.
        if (a.bgmState > 0) {
            p.StopSound(a.bgmHandle);
            a.bgmState = 1;
        }
        break;
    case kMusicPlay:
        if (a.bgmState == 1) {
            p.PlaySound(a.bgmHandle, kPlayLoop, true);
            p.SetSoundVolume(255, a.bgmHandle);
            a.bgmState = 2;
        }
        break;
    default:
        break;
    }
}

void loadMusic(Game& g, Platform& p, std::string_view path) {
    // An already loaded track stays, which is why the reception and bracket music release first.
    if (g.profile.bgmEnabled != 1 || g.audio.bgmState != 0) return;
    g.audio.bgmHandle = p.LoadSound(path, 3, -1);
    g.audio.bgmState = 1;
}

void loadBattleSounds(Game& g, Platform& p) {
    for (int i = 0; i < 5; ++i)
        g.audio.battleSounds[i] = p.LoadSound(kBattleSoundFiles[i], 3, -1);
    g.audio.battleSoundsLoaded = 1;
}

void releaseBattleSounds(Game& g, Platform& p) {
    // Sounds are deleted only after loadBattleSounds has run; the handles are left at -1.
    if (g.audio.battleSoundsLoaded != 1) return;
    for (std::int32_t& h : g.audio.battleSounds) {
        p.DeleteHandle(h);
        h = -1;
    }
    g.audio.battleSoundsLoaded = 0;
}

void startReceptionMusic(Game& g, Platform& p) {
    musicControl(g, p, kMusicRelease);
    loadMusic(g, p, "SE\\bgm00");
    musicControl(g, p, kMusicPlay);
}

void startShopMusic(Game& g, Platform& p) {
    // The track is drawn only when it will be played: with the music off no random number is used.
    if (g.profile.bgmEnabled != 1 || g.audio.bgmState != 0) return;
    static constexpr const char* kShopTracks[3] = {"SE\\bgm01", "SE\\bgm02", "SE\\bgm03"};
    const int pick = p.GetRandom(2);
    loadMusic(g, p, kShopTracks[pick]);
    musicControl(g, p, kMusicPlay);
}

void loadBracketMusic(Game& g, Platform& p) {
    musicControl(g, p, kMusicRelease);
    loadMusic(g, p, "SE\\bgm13");
}

void loadBattleMusic(Game& g, Platform& p) {
    static constexpr const char* kStageTracks[3] = {"SE\\bgm11", "SE\\bgm12", "SE\\bgm13"};
    // A stage index outside 0..2 falls back to the third track: stage 5 plays SE\bgm13.
    const int stage = g.shell.stageIndex >= 0 && g.shell.stageIndex < 3 ? g.shell.stageIndex : 2;
    loadMusic(g, p, kStageTracks[stage]);
}

void playEndScreenMusic(Game& g, Platform& p) {
    if (g.profile.bgmEnabled != 1 || g.audio.bgmState != 0) return;
    g.audio.bgmHandle = p.LoadSound("SE\\bgm00", 3, -1);
    // Plays with kPlayBackground instead of the kPlayLoop that musicControl uses.
    p.PlaySound(g.audio.bgmHandle, kPlayBackground, true);
    p.SetSoundVolume(255, g.audio.bgmHandle);
    g.audio.bgmState = 2;
}

bool loadBackdrop(Game& g, Platform& p, const char* path) {
    Sprite& b = g.sprites.backdrop;
    // The backdrop is marked shown at full screen, 768 x 480, before the load, whether or not the
    // load succeeds.
    b.state = 1;
    b.width = 768;
    b.height = 480;
    return loadSprite(g, p, b, path);
}

} // namespace lcq
