#pragma once
// Pictures and sounds: the picture loader with the game's on-disk header convention, the shared
// sound-effect slot, the five battle sounds held in memory, and background music by scene.
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace lcq {

class Platform;
struct Game;
struct Sprite;

// Loads a picture whose file starts with two spaces instead of "BM": the file is read, the signature
// restored in memory and the picture loaded from there, so the file itself is never written (an
// installed game's pictures are read-only). Returns the handle, or -1; a failure is reported on
// standard error with the file's name and the reason.
int loadImageFile(Platform& p, std::string_view path);

// Loads a picture into a sprite slot. On failure the slot holds -1, the game is asked to quit after
// this frame with a failure status, and false is returned so the caller abandons the rest of its work.
bool loadSprite(Game& g, Platform& p, Sprite& slot, std::string_view path);

// Loads a scene's full-screen background picture into the backdrop, shown opaque at 768 x 480.
bool loadBackdrop(Game& g, Platform& p, const char* path);

// Releases the picture a slot holds and marks the slot empty (-1). Handles are reused once released,
// so a slot may still name a handle that now belongs to a picture another slot shows: such a picture
// is left alone.
void releaseSlotPicture(Game& g, Platform& p, Sprite& slot);

// Tests replace how picture files are opened, to see what happens when one cannot be read.
using ImageFileOpener = std::FILE* (*)(const std::filesystem::path& path, const char* mode);
void setImageFileOpener(ImageFileOpener opener); // nullptr restores os::openFile

// Plays a sound file once in the shared slot; it cuts off the effect that was still playing.
void playEffect(Platform& p, std::string_view path);

enum MusicOperation { kMusicRelease = 0, kMusicPause = 1, kMusicPlay = 2 };
// Each operation does nothing while music is switched off.
void musicControl(Game& g, Platform& p, int operation);
// Loads a music file when music is on and none is loaded.
void loadMusic(Game& g, Platform& p, std::string_view path);

void loadBattleSounds(Game& g, Platform& p);
void releaseBattleSounds(Game& g, Platform& p);

// Music as each scene wants it.
void startReceptionMusic(Game& g, Platform& p); // shop reception: bgm00 from the start
void startShopMusic(Game& g, Platform& p);      // shop hub: one of three, unless music is loaded
void loadBracketMusic(Game& g, Platform& p);    // bracket: bgm13, played when the battle starts
void loadBattleMusic(Game& g, Platform& p);     // battle: by stage, unless music is loaded
void playEndScreenMusic(Game& g, Platform& p);  // end screen: bgm00 once, unless music is loaded

} // namespace lcq
