#pragma once
// The SDL platform's inner state, shared by its files: the window and renderer (sdl_window.cpp), the
// pictures (sdl_pictures.cpp), the texts (sdl_text.cpp), the sounds (sdl_sound.cpp), the input
// (sdl_input.cpp) and the clock, pace and random numbers (sdl_clock.cpp). Only those files include it.
#include "platform/sdl_platform.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lcq {

inline constexpr int kGameWidth = 768;
inline constexpr int kGameHeight = 480;
inline constexpr int kFastForwardScale = 4; // the pace while the fast-forward key is held
inline constexpr int kSoundChannels = 24;

// A decoded picture, shared by every handle loaded from the same bytes and kept a while after the last
// one goes (Impl::pictureCache): a scene entered again finds its pictures decoded.
struct SdlPicture {
    SDL_Surface* surface = nullptr; // kept for the opaque texture made on demand
    SDL_Texture* keyed = nullptr;   // magenta transparent
    SDL_Texture* opaque = nullptr;  // magenta drawn as it is (backdrops)
};

struct SdlImage {
    bool live = false;
    std::shared_ptr<SdlPicture> picture; // none while nothing is drawn
    int width = 0, height = 0;
    std::string name;
};

// A decoded picture the platform keeps, found again by its name, its bytes and the colour key it was
// cut out with.
struct CachedPicture {
    std::string name;
    std::size_t size = 0;
    std::size_t hash = 0; // of the bytes
    SDL_Color key{};
    std::shared_ptr<SdlPicture> picture;
    std::size_t bytes = 0; // of memory: the surface and its texture
    std::uint64_t lastUse = 0;
};

// One drawing call to the renderer, as sdl_drawing.cpp takes and keeps it.
struct DrawStep {
    enum Kind { kCopy, kRotated, kFill, kOutline, kClear } kind;
    SDL_Texture* texture = nullptr;
    SDL_Rect src{}, dst{};
    bool wholeSource = false;
    SDL_FRect rotatedDst{};
    double degrees = 0;
    bool mirror = false;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_Color colour{0, 0, 0, 255}; // a box's colour; for a copy only the alpha counts
};

struct SdlSound {
    Mix_Chunk* chunk = nullptr;
    std::string name;
};

struct CachedText {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::string text;
    Color colour = 0, edge = 0;
    int type = 0;
    std::uint64_t lastFrame = 0;
};

// A button or key as the game sees it, one state a frame. A press and release that both fall between
// two frames (a quick tap on a touchpad) still shows as held for one frame and released on the next,
// as a slow click does.
struct Latch {
    bool down = false;     // the device's state after the events read so far
    bool pressed = false;  // went down since the last frame
    bool released = false; // went up since the last frame
    bool seen = false;     // what the game reads this frame

    void press() { down = pressed = true; }
    void release() {
        if (!down) return;
        down = false;
        released = true;
    }
    // A new frame: a press not yet seen shows now, a release not yet seen shows now.
    void nextFrame() {
        seen = seen ? !released && down : pressed || down;
        pressed = released = false;
    }
    // During the game's waits clicks are not handed out: only a button still held counts afterwards.
    void settle() {
        seen = down;
        pressed = released = false;
    }
};

} // namespace lcq

// The game pads latch their buttons in the same way.
#include "platform/sdl_pad.h"

namespace lcq {

// The keys the platform reads, as indices of its latches.
inline constexpr int kLatchedKeys[] = {kKeyEsc, kKeyLeftShift, kKeyF1, kKeyF2, kKeyF4, kKeyDelete, kKeySpace};
int latchIndexOfKey(int keyCode);

// Where the SDL platform on the desktop and in the browser differ, one file each
// (sdl_system_desktop.cpp, sdl_system_web.cpp; the build picks the one for its target).
struct SdlSystem {
    // The sound driver of headless runs: SDL's dummy driver, or, in the web build (whose SDL has no
    // threads for it), the browser's own sound, which under node plays nothing.
    const char* headlessAudioDriver;
    Uint32 windowFlags;
    // How the finished 768x480 picture is scaled into the window.
    SDL_ScaleMode frameScaleMode;
    bool screenshotsOnF12; // F12 saves a screenshot into the player's folder
    // A wait for a sound to end lasts at most the sound's length, however the sound device fares
    // (the browser holds back all sound until the player's first click).
    bool soundWaitsEndInTime;
};
extern const SdlSystem kSdlSystem;

// A finger on a touch screen as the mouse (SdlPlatformOptions::touchGestures): the pointer follows it,
// lifting it soon is a left click, holding it still a right one.
struct FingerPress {
    static constexpr std::int64_t kHoldMicros = 500000;
    static constexpr int kStillPixels = 12; // game pixels a held finger may wander and still hold
    bool active = false;
    SDL_FingerID finger = 0;
    std::int64_t downMicros = 0; // the wall clock when it went down
    int downX = 0, downY = 0;    // where, in game pixels
    std::uint64_t downFrame = 0; // the frame it went down in
    bool moved = false;          // wandered too far to be a long press
    bool held = false;           // held long enough: the right button is down
    bool tapPending = false;     // a tap lifted in the frame it began: clicks on the next frame
};

struct SdlPlatform::Impl {
    SdlPlatformOptions options;
    std::string caption = "Luminous Card Quest";
    bool initialised = false;
    bool sdlStarted = false;
    bool closed = false;

    // The window (sdl_window.cpp).
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* offscreen = nullptr; // headless target
    SDL_Texture* frame = nullptr;     // windowed: the 768x480 picture, scaled into the window
    bool screenshotRequested = false;
    std::uint64_t frames = 0;
    int framesSincePresent = 0;

    // Pictures (sdl_pictures.cpp).
    std::vector<SdlImage> images;
    std::vector<CachedPicture> pictureCache;
    std::size_t pictureCacheBytes = 0;
    std::uint64_t pictureUses = 0;
    Uint8 alpha = 255;
    bool blending = false;
    SDL_Color key{255, 0, 255, 255};

    // Texts (sdl_text.cpp).
    std::unordered_map<std::uint64_t, CachedText> texts;
    TTF_Font* bodyFont = nullptr;
    TTF_Font* edgeFont = nullptr;
    int fontType = 1;
    // Face 1, IPA P Gothic, opened the first time a text asks for it; widths measured per face.
    TTF_Font* proportionalBody = nullptr;
    TTF_Font* proportionalEdge = nullptr;
    int fontFace = 0;
    std::unordered_map<std::uint64_t, std::pair<std::string, int>> widths;

    // Sounds (sdl_sound.cpp).
    bool audioOpen = false;
    int mixBytesPerSecond = 0; // of the mixer as the device opened it, which may differ from the rate asked
    std::vector<SdlSound> sounds;
    Mix_Chunk* fileSlotChunk = nullptr;
    std::array<bool, kSoundChannels> looping{}; // the channel plays a loop (music), not an effect
    std::vector<StartedSound> started;
    std::vector<std::string> missingSounds; // sounds already named as missing

    // The clock, the pace and random numbers (sdl_clock.cpp): game time (GetMillis, waits, frames)
    // runs `scale` times as fast as the wall clock.
    std::int64_t virtualMicros = 0;
    std::chrono::steady_clock::time_point startTime = std::chrono::steady_clock::now();
    std::mt19937 random;
    bool fixedDate = false;
    LocalDateTime date;
    int gameScale = 1; // the game's setting
    int scale = 1;     // in effect: the setting, options.speed, or the fast-forward key's pace
    std::int64_t gameMicrosAtRebase = 0, wallMicrosAtRebase = 0;
    std::int64_t virtualWallMicros = 0;

    // Input (sdl_input.cpp). On the frame a press is first seen the game reads the mouse where the
    // button went down, though the pointer may have moved on before the frame began.
    int mouseX = 0, mouseY = 0, buttons = 0;
    bool pressPlaced = false, pressShown = false;
    int pressX = 0, pressY = 0;
    std::array<bool, 256> scriptedKeys{};
    Latch leftButton, rightButton;
    std::array<Latch, std::size(kLatchedKeys)> keys{};
    FingerPress finger;
    std::uint64_t inputFrames = 0; // frames of input read
    int pictureScale = 1;          // the web window's multiple of 768x480
    double nextFrameDue = 0;       // the web page's clock when the next frame may be shown
    SdlPad pad;                    // sdl_pad.cpp

    // sdl_window.cpp
    SDL_Rect letterbox() const;
    SDL_Surface* readFrame();
    void saveF12Screenshot();

    // sdl_drawing.cpp: the renderer's calls, drawn at once or kept (SdlPlatformOptions::drawWhenLookedAt).
    std::vector<DrawStep> keptSteps;
    bool keepsSteps() const;
    void copy(SDL_Texture* t, const SDL_Rect* src, const SDL_Rect& dst, bool mirror);
    void copyRotated(SDL_Texture* t, const SDL_FRect& dst, double degrees, bool mirror);
    void box(const SDL_Rect& r, SDL_Color colour, SDL_BlendMode blend, bool filled);
    void clear();
    void take(const DrawStep& step); // drawn at once, or kept
    void draw(const DrawStep& step);
    void drawKeptSteps();                // before the picture is read
    void destroyTexture(SDL_Texture* t); // draws the kept steps first: they may use it

    // sdl_pictures.cpp
    SdlImage* image(int handle);
    void releaseImage(SdlImage& img);
    void releaseImages(); // and the kept pictures: before the renderer goes
    std::shared_ptr<SdlPicture> decodePicture(SDL_RWops* source);
    void releasePicture(SdlPicture& picture);
    std::shared_ptr<SdlPicture> cachedPicture(std::string_view name, std::size_t size, std::size_t hash);
    void keepPicture(std::string_view name, std::size_t size, std::size_t hash,
                     const std::shared_ptr<SdlPicture>& picture);
    SDL_Texture* textureFor(SdlImage& img, bool transparent);
    // Keyed pictures and texts always blend (their cut-outs are transparent); an opaque picture
    // blends only while an alpha is set, since blending a full-screen picture costs twice as much.
    void prepare(SDL_Texture* t, bool opaque = false);

    // sdl_text.cpp
    bool openFonts();
    void closeFonts();
    CachedText* renderText(std::string_view text, Color colour, Color edge, int type);
    bool openProportionalFonts();
    TTF_Font* body(int face) const { return face == 1 ? proportionalBody : bodyFont; }

    // sdl_sound.cpp
    void openAudio();
    void closeAudio();
    std::int64_t playMicros(const Mix_Chunk* chunk) const; // how long a loaded sound plays
    SdlSound* sound(int handle);
    // The game waits for a sound to end; at a faster pace the wait ends after the sound's length in
    // the game's time and the sound plays on (its pitch is not changed).
    void waitForChannel(int channel, std::int64_t lengthMicros);
    // Before an effect starts on a channel: at a faster pace sounds keep their length while the game
    // hurries on, so effects would pile up and clip. There a newer play of an effect replaces the
    // older one still sounding, and the effects that still overlap share the loudness. At the normal
    // pace every effect plays at full volume, as the game was made.
    void makeRoomFor(Mix_Chunk* chunk);
    void balanceEffects();
    void noteMissingSound(std::string_view path);
    void logSound(std::string_view name, int playType);

    // sdl_input.cpp
    // Reads the window's events; `frame` starts the game's next frame of input, otherwise the game is
    // waiting and clicks are not handed out.
    void pump(bool frame);
    // The mouse at a window position; a mouse that moves takes the pointer back from the pad.
    void mapMouse(int wx, int wy);
    bool fastForwardHeld() const;
    void readFinger(const SDL_TouchFingerEvent& e);
    void holdFinger();

    // sdl_system_desktop.cpp or sdl_system_web.cpp
    void toggleFullScreen();
    // After a frame was presented: in the browser, its turn to show the frame (at most 60 a second).
    void frameShown();
    void sleepFor(std::int64_t micros);

    // sdl_clock.cpp
    void seedRandom();
    std::int64_t wallMicros() const;
    // The game's time; at the normal pace the wall clock itself.
    std::int64_t nowMicros() const;
    // Virtual time moves on by a span of the game's time.
    void advanceVirtual(std::int64_t micros);
    void updateScale();
};

} // namespace lcq
