#pragma once
// The test double: records what the game drew, played and asked, serves scripted input, virtual time
// and seeded random numbers. Pictures load when their bytes start with "BM", which is how tests see
// that the loader restored the bitmap signature before loading.
#include "platform/platform.h"

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace lcq {

struct DrawCall {
    enum Kind { Rect, Stretched, Rotated, Box, Text };
    Kind kind = Rect;
    int x = 0, y = 0, x2 = 0, y2 = 0; // Rect: x, y and w, h in x2, y2; Stretched/Box: the corners
    int srcX = 0, srcY = 0;
    int handle = -1;
    bool transparent = false;
    float angle = 0;
    int blendMode = 0, alpha = 255; // blend state at the time of the call
    int fontType = 1;
    Color colour = 0, edge = 0;
    bool filled = false;
    std::string text;
    std::string image; // the file the handle was loaded from
};

struct RandomCall {
    int argument = 0; // GetRandom's n: the result lies in 0..n
    int result = 0;
    bool operator==(const RandomCall&) const = default;
};

struct SoundCall {
    enum Kind { Load, Play, PlayFile, Stop, Volume, Delete } kind;
    std::string file;
    int handle = -1;
    int value = 0; // play type or volume
};

class FakePlatform final : public Platform {
  public:
    FakePlatform();

    void SetWindowCaption(std::string_view utf8) override { caption = std::string(utf8); }
    void SetScreenMode(int, int, int, int) override {}
    void SetWindowedMode(bool) override {}
    int InitPlatform() override { return initResult; }
    void ShutdownPlatform() override { ++shutdowns; }
    int PumpMessages() override { return closed ? 1 : 0; }
    void ClearScreen() override;
    void FlipScreen() override;

    void SetColorKey(int, int, int) override {}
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
    void SetFontType(int type) override { fontType = type; }
    void SetFontFace(int face) override { fontFace = face; }
    // Half-width characters 10 pixels, others 19: near enough to the real faces for layout tests.
    int TextWidth(std::string_view utf8) override;
    void DrawText(int x, int y, std::string_view utf8, Color colour, Color edge) override;

    int LoadSound(std::string_view path, int buffers, int unused) override;
    void PlaySound(int handle, int playType, bool fromStart) override;
    void PlaySoundFile(std::string_view path, int playType) override;
    void StopSound(int handle) override;
    void SetSoundVolume(int volume, int handle) override;
    void DeleteHandle(int handle) override;

    void SetTimeScale(int scale) override { timeScale = scale; }
    int IsKeyDown(int keyCode) override { return keyCode >= 0 && keyCode < 256 && keys[keyCode] ? 1 : 0; }
    int GetMouseButtons() override { return buttons; }
    void GetMousePosition(int& x, int& y) override {
        x = mouseX;
        y = mouseY;
    }
    std::int64_t GetMillis() override { return millis; }
    void WaitMillis(int ms) override;
    void SleepMillis(int ms) override;
    int GetRandom(int n) override;
    LocalDateTime GetLocalDateTime() override { return date; }
    void SetClickAreas(std::span<const ClickArea> areas) override {
        clickAreas.assign(areas.begin(), areas.end());
    }
    PadInput GetPadInput() override { return pad; }

    // Helpers for assertions.
    std::vector<std::string> textsDrawn() const;
    std::vector<std::string> soundFilesPlayed() const; // PlayFile paths and Play of loaded files, in order
    bool imageLoaded(int handle) const;
    std::string imageName(int handle) const;

    // What the game drew since the last ClearScreen, and what it asked of the sound service ever.
    std::vector<DrawCall> draws;
    std::vector<SoundCall> sounds;
    std::vector<std::string>
        imageLoads;         // every picture loaded (its path or name), in order, including failures
    std::vector<int> waits; // every WaitMillis
    int flips = 0;
    int shutdowns = 0;
    int initResult = 0;
    bool closed = false;
    int flipMillis = 16;     // how far a present moves the clock
    int timeScale = 1;       // the pace the game asked for
    std::deque<int> randoms; // served first by GetRandom (clamped to 0..n); then a seeded sequence
    std::vector<RandomCall> randomCalls; // every GetRandom call, in order
    bool soundDevice = true;             // false: LoadSound fails as without a device
    std::string caption;
    int mouseX = 0, mouseY = 0, buttons = 0;
    std::array<bool, 256> keys{};
    PadInput pad;                      // what GetPadInput serves
    std::vector<ClickArea> clickAreas; // the last ones the game handed over
    std::int64_t millis = 0;
    LocalDateTime date{2013, 10, 5, 12, 0, 0};
    int fontType = 1;
    int fontFace = 0;

  private:
    int nextRandom(int n);

    struct LoadedImage {
        std::string name;
        bool live = false;
    };
    std::vector<LoadedImage> images_;
    std::vector<std::string> soundNames_;
    int blendMode_ = 0, alpha_ = 255;
    std::uint32_t seed_ = 12345;
};

} // namespace lcq
