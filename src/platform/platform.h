#pragma once
// The operations the game uses to draw, play sound and read input. The game never reaches past
// this interface; the SDL2 implementation, the headless mode and the test double all provide it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace lcq {

struct LocalDateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Key codes as the game names them.
enum KeyCode : int {
    kKeyEsc = 1,
    kKeyLeftShift = 42,
    kKeyF1 = 59,
    kKeyF2 = 60, // changes the game speed: 1x, 2x, 4x and round again
    kKeyF4 = 62,
    kKeyDelete = 211,
    kKeySpace = 57, // held: the game plays at four times its pace (the platform's own key)
};

enum MouseButton : int { kMouseLeft = 1, kMouseRight = 2 };

// A place on the screen where a click does something, in game pixels; a point is on it when it lies
// strictly inside (x < px < x + width, y < py < y + height), as the game's hover tests count.
struct ClickArea {
    int x = 0, y = 0, width = 0, height = 0;
};

// A game pad's buttons and sticks, in the order and by the names of SDL's game controllers.
enum PadButton : int {
    kPadA,
    kPadB,
    kPadX,
    kPadY,
    kPadBack,
    kPadGuide,
    kPadStart,
    kPadLeftStick,
    kPadRightStick,
    kPadLeftShoulder,
    kPadRightShoulder,
    kPadUp,
    kPadDown,
    kPadLeft,
    kPadRight,
    kPadButtonCount
};
enum PadAxis : int { kPadLeftX, kPadLeftY, kPadRightX, kPadRightY, kPadAxisCount };

// The pad as one frame reads it.
struct PadInput {
    bool connected = false;
    std::uint32_t buttons = 0;             // bit b set while pad button b is held
    std::array<int, kPadAxisCount> axes{}; // the sticks as sampled (platform/pad.h), 0 at rest
    bool pointer = false;                  // the pad has the pointer: the mouse has not moved since
    int mouseX = 0, mouseY = 0;            // where the mouse itself stands
};

// Play types of PlaySound / PlaySoundFile.
enum PlayType : int { kPlayWait = 0, kPlayBackground = 1, kPlayLoop = 3 };

enum BlendMode : int { kBlendNone = 0, kBlendAlpha = 1 };

using Color = std::uint32_t; // 0x00RRGGBB

// Image handles count from 0, sound handles from here, so one DeleteHandle serves both.
inline constexpr int kFirstSoundHandle = 1 << 20;

class Platform {
  public:
    virtual ~Platform() = default;

    // Window and loop.
    virtual void DisableLogFile() {}
    virtual void SetWindowCaption(std::string_view utf8) = 0;
    virtual void SetScreenMode(int width, int height, int colourBits, int refreshHz) = 0;
    virtual void SetWindowedMode(bool windowed) = 0;
    virtual int InitPlatform() = 0; // 0, or -1 on failure
    virtual void ShutdownPlatform() = 0;
    virtual int PumpMessages() = 0; // 0, or nonzero once the window was closed
    virtual void SetDrawTarget(int target) { (void)target; }
    virtual void ClearScreen() = 0;
    virtual void FlipScreen() = 0;

    // Colours and drawing.
    virtual Color MakeColor(int r, int g, int b) {
        return (Color(r & 255) << 16) | (Color(g & 255) << 8) | Color(b & 255);
    }
    virtual void SetColorKey(int r, int g, int b) = 0;
    virtual int LoadImage(std::string_view path) = 0; // handle, or -1
    // A picture already read into memory (a bitmap file's bytes); `name` names it in messages and
    // records. Handle, or -1.
    virtual int LoadImageFromMemory(std::string_view name, const unsigned char* bytes, std::size_t size) = 0;
    virtual void DeleteAllImages() = 0;
    virtual void DrawImageRect(int x, int y, int srcX, int srcY, int w, int h, int handle, bool transparent,
                               bool mirror) = 0;
    virtual void DrawImageStretched(int x1, int y1, int x2, int y2, int handle, bool transparent) = 0;
    virtual void DrawImageRotated(int cx, int cy, double scale, float angleRadians, int handle,
                                  bool transparent, bool mirror) = 0;
    virtual void DrawBox(int x1, int y1, int x2, int y2, Color colour, bool filled) = 0;
    virtual void SetBlendMode(int mode, int alpha) = 0;
    virtual void SetFontType(int type) = 0; // 0 plain, 1 outlined
    virtual void DrawText(int x, int y, std::string_view utf8, Color colour, Color edge) = 0;
    // The face of every text: 0 IPA Gothic, the game's own (every full-width character 19 pixels
    // wide); 1 its proportional sister IPA P Gothic, in which English reads naturally.
    virtual void SetFontFace(int face) { (void)face; }
    // The width in pixels of a text as DrawText would draw it in the current face (without the
    // outline); 0 where nothing is drawn.
    virtual int TextWidth(std::string_view utf8) {
        (void)utf8;
        return 0;
    }

    // Sound.
    virtual int LoadSound(std::string_view path, int buffers, int unused) = 0; // handle, or -1
    virtual void PlaySound(int handle, int playType, bool fromStart) = 0;
    virtual void PlaySoundFile(std::string_view path, int playType) = 0;
    virtual void StopSound(int handle) = 0;
    virtual void SetSoundVolume(int volume, int handle) = 0;
    // Releases an image or a sound; sound handles start at kFirstSoundHandle.
    virtual void DeleteHandle(int handle) = 0;

    // Input, time and chance.
    virtual int IsKeyDown(int keyCode) = 0;
    virtual int GetMouseButtons() = 0;
    virtual void GetMousePosition(int& x, int& y) = 0;
    virtual std::int64_t GetMillis() = 0;
    virtual void WaitMillis(int ms) = 0;
    virtual void SleepMillis(int ms) = 0;
    virtual int GetRandom(int n) = 0; // uniform over 0..n
    virtual LocalDateTime GetLocalDateTime() = 0;
    // The clickable things of the frame just updated; a pad takes the pointer from one to the next.
    virtual void SetClickAreas(std::span<const ClickArea> areas) { (void)areas; }
    // The pad as this frame reads it (nothing connected by default).
    virtual PadInput GetPadInput() { return {}; }

    // The pace of play: 1 as the game was made, 2 or 4 times faster. Frames and waits keep their
    // length in the game's own time (GetMillis); only the wall clock runs through them faster.
    virtual void SetTimeScale(int scale) { (void)scale; }
};

} // namespace lcq
