#pragma once
// The platform on SDL2: a resizable 768x480 window (or, headless, an off-screen surface under SDL's
// dummy drivers), SDL2_ttf text with IPA Gothic, SDL2_mixer sound, SDL2_image screenshots.
// Headless runs can swap in a virtual clock and scripted input, which is how the replay driver and the
// benchmarks drive the real drawing code.
#include "platform/os.h"
#include "platform/platform.h"
#include "platform/startup_checks.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lcq {

// On in the browser, where phones and tablets play; off on the desktop.
bool touchGesturesByDefault();

struct SdlPlatformOptions {
    bool headless = false;      // dummy video/audio drivers, software renderer into an off-screen surface
    bool virtualClock = false;  // waits advance the clock at once; a present advances one 60 Hz frame
    bool scriptedInput = false; // mouse and keys come from setScripted* instead of the user
    bool seeded = false;        // GetRandom seeded with `seed` instead of the clock
    std::uint32_t seed = 1;
    bool recordSounds = false; // keep a log of started sounds for inspection
    bool sound = true;         // false: play silently, as without a sound device
    // false (headless only): nothing is rasterised or presented. Pictures are checked and given
    // handles without being decoded, texts are not rendered; clock, input and sound work as always.
    bool drawing = true;
    // Headless only: each frame's drawing is kept and done only when the picture is read (a
    // screenshot), so frames nobody looks at cost nothing to draw; every picture read is the same.
    bool drawWhenLookedAt = false;
    // 1, 2 or 4 plays at that pace whatever the game's setting; 0 follows the game's SetTimeScale.
    int speed = 0;
    // Touches: the pointer follows a finger, a tap is a left click and a finger held still for half a
    // second a right click. Without it SDL's own mouse from the first finger stands (a tap clicks).
    bool touchGestures = touchGesturesByDefault();
    std::string fontPath = os::defaultFontPath();
    std::string screenshotDir = "screenshots"; // where F12 saves PNG files
    std::string windowIcon;                    // a PNG file (UTF-8 path) for the window's icon; empty: none
    // What the game says when it finds no display, fitting how it was started.
    std::string noDisplayMessage = lcq::noDisplayMessage(DataPlace::kNone);
};

struct StartedSound {
    std::string file;
    int playType;
};

class SdlPlatform final : public Platform {
  public:
    explicit SdlPlatform(SdlPlatformOptions options = {});
    ~SdlPlatform() override;

    void SetWindowCaption(std::string_view utf8) override;
    void SetScreenMode(int width, int height, int colourBits, int refreshHz) override;
    void SetWindowedMode(bool windowed) override;
    int InitPlatform() override;
    // True when a window can be opened on a display (not on a driver that shows nothing, unless
    // SDL_VIDEODRIVER names one): what ./play checks before it starts the game.
    static bool displayOpens();
    void ShutdownPlatform() override;
    int PumpMessages() override;
    void ClearScreen() override;
    void FlipScreen() override;

    void SetColorKey(int r, int g, int b) override;
    int LoadImage(std::string_view path) override;
    int LoadImageFromMemory(std::string_view name, const unsigned char* bytes, std::size_t size) override;
    void DeleteAllImages() override;
    void DrawImageRect(int x, int y, int srcX, int srcY, int w, int h, int handle, bool transparent,
                       bool mirror) override;
    void DrawImageStretched(int x1, int y1, int x2, int y2, int handle, bool transparent) override;
    void DrawImageRotated(int cx, int cy, double scale, float angleRadians, int handle, bool transparent,
                          bool mirror) override;
    void DrawBox(int x1, int y1, int x2, int y2, Color colour, bool filled) override;
    void SetBlendMode(int mode, int alpha) override;
    void SetFontType(int type) override;
    void DrawText(int x, int y, std::string_view utf8, Color colour, Color edge) override;
    void SetFontFace(int face) override;
    int TextWidth(std::string_view utf8) override;

    int LoadSound(std::string_view path, int buffers, int unused) override;
    void PlaySound(int handle, int playType, bool fromStart) override;
    void PlaySoundFile(std::string_view path, int playType) override;
    void StopSound(int handle) override;
    void SetSoundVolume(int volume, int handle) override;
    void DeleteHandle(int handle) override;

    int IsKeyDown(int keyCode) override;
    int GetMouseButtons() override;
    void GetMousePosition(int& x, int& y) override;
    std::int64_t GetMillis() override;
    void WaitMillis(int ms) override;
    void SleepMillis(int ms) override;
    int GetRandom(int n) override;
    LocalDateTime GetLocalDateTime() override;
    void SetTimeScale(int scale) override;
    void SetClickAreas(std::span<const ClickArea> areas) override;
    PadInput GetPadInput() override;

    // For the replay driver, tools and tests.
    // The scripted mouse moves to (x, y), taking the pointer back from the pad, with these buttons held.
    void setScriptedMouse(int x, int y, int buttons);
    void setScriptedButtons(int buttons); // the buttons only: the pointer stays where it is
    void setScriptedKey(int keyCode, bool down);
    // The scripts' pad (SDL's virtual joystick, attached on first use), by SDL's names of its buttons
    // and sticks; false for a name the pad does not have or a value out of range.
    bool setPadButton(std::string_view name, bool down);
    bool setPadAxis(std::string_view name, int value);
    const PadInput& padState() const;                // the pad as this frame read it
    std::span<const ClickArea> clickAreas() const;   // the clickable things the game handed over last
    void requestClose();                             // as the window's close button
    void reseed(std::uint32_t seed);                 // GetRandom starts the sequence of this seed
    bool saveScreenshot(const std::string& pngFile); // the last presented frame, 768x480
    std::string imageName(int handle) const;         // the path an image was loaded from, "" if none
    bool hasImage(int handle) const;                 // the handle holds a loaded picture
    std::string soundName(int handle) const;
    std::vector<StartedSound> takeStartedSounds();
    bool soundAvailable() const;
    std::size_t cachedTexts() const;                  // rendered texts kept as textures
    void setFixedDateTime(const LocalDateTime& when); // headless runs use a fixed date
    int timeScale() const;                            // the pace in effect: 1, 2 or 4
    std::int64_t wallMillis();                        // the wall clock (virtual: the game's time / pace)

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

} // namespace lcq
