#pragma once
// The game pad as the game uses it, without SDL: what each button does, and the pointer it moves. A
// press of the D-pad or a push of the left stick takes the pointer to the nearest clickable thing in
// that direction, the right stick moves it freely, A and B click as the mouse's left and right buttons
// do, Start, Y and Select stand for Esc, F1 and Delete, and a shoulder button held plays four times
// as fast as the Space bar does. The SDL platform reads the pad and hands this one sample a frame.
#include "platform/platform.h"

#include <optional>
#include <span>
#include <string_view>

namespace lcq {

// What a pad button does in the game: a mouse button, a key, a direction for the pointer, or nothing.
struct PadButtonUse {
    const char* name; // SDL's name of the button, as replay scripts and recordings write it
    int mouseButton;  // kMouseLeft, kMouseRight or 0
    int keyCode;      // the key it stands for, or 0
    // Written into a session's recording: everything the game reacts to. The fast-forward only sets
    // the pace (as the Space bar, which is not recorded either).
    bool recorded;
};

// clang-format off
inline constexpr PadButtonUse kPadButtonUses[kPadButtonCount] = {
    {"a",             kMouseLeft,  0,           true},  // kPadA
    {"b",             kMouseRight, 0,           true},  // kPadB
    {"x",             0,           kKeyF2,      true},  // kPadX: the next game speed
    {"y",             0,           kKeyF1,      true},  // kPadY: help in a battle
    {"back",          0,           kKeyDelete,  true},  // kPadBack (Select)
    {"guide",         0,           0,           false}, // kPadGuide
    {"start",         0,           kKeyEsc,     true},  // kPadStart
    {"leftstick",     0,           0,           false}, // kPadLeftStick
    {"rightstick",    0,           0,           false}, // kPadRightStick
    {"leftshoulder",  0,           kKeySpace,   false}, // kPadLeftShoulder: fast-forward while held
    {"rightshoulder", 0,           kKeySpace,   false}, // kPadRightShoulder
    {"dpup",          0,           0,           true},  // kPadUp
    {"dpdown",        0,           0,           true},  // kPadDown
    {"dpleft",        0,           0,           true},  // kPadLeft
    {"dpright",       0,           0,           true},  // kPadRight
};
// clang-format on

inline constexpr const char* kPadAxisNames[kPadAxisCount] = {"leftx", "lefty", "rightx", "righty"};

inline constexpr std::uint32_t padBit(int button) {
    return std::uint32_t(1) << button;
}

// The buttons a session's recording keeps.
inline constexpr std::uint32_t kRecordedPadButtons = [] {
    std::uint32_t bits = 0;
    for (int b = 0; b < kPadButtonCount; ++b)
        if (kPadButtonUses[b].recorded) bits |= padBit(b);
    return bits;
}();

// A button or an axis by SDL's name; nothing for a name the pad does not have.
std::optional<int> padButtonNamed(std::string_view name);
std::optional<int> padAxisNamed(std::string_view name);

// The mouse buttons (kMouseLeft | kMouseRight) the held pad buttons stand for.
int padMouseButtons(std::uint32_t held);
// True when a held pad button stands for the key.
bool padHoldsKey(std::uint32_t held, int keyCode);

// How far a stick must be pushed. The left stick is read as a direction: it counts once pushed past
// half way and until it comes back under a quarter. The right stick moves the pointer freely once it
// leaves its rest.
inline constexpr int kStickPushed = 16384, kStickReleased = 8192;
inline constexpr int kStickDeadZone = 8000;
// A stick's raw value as the game samples it: the left stick one of -32767, 0 and 32767, the right
// stick 0 inside its dead zone. `previous` is the axis's last sample (the left stick's hysteresis).
int samplePadAxis(int axis, int raw, int previous);

enum class PadDirection { kNone, kUp, kDown, kLeft, kRight };
// The direction the pad asks for: the D-pad first, else the left stick.
PadDirection padDirection(const PadInput& pad);

// The point the pointer takes on an area: the middle of the part that lies on the screen.
struct PadPoint {
    int x = 0, y = 0;
};
PadPoint areaTarget(const ClickArea& area);
// The area to go to from (x, y) in the direction: among the areas whose target lies that way, and
// which do not already hold the point, the one nearest along the direction with a sideways offset
// counting twice; -1 when there is none. A point on no area at all goes to the nearest one.
int nextArea(int x, int y, PadDirection direction, std::span<const ClickArea> areas);

// The pointer the pad moves. It shows while the pad is in use (a button pressed, a direction held, the
// right stick pushed) and the mouse takes it back as soon as it moves.
class PadPointer {
  public:
    // A held direction steps again after this many frames, then every so many.
    static constexpr int kRepeatDelay = 18, kRepeatEvery = 6;
    // The right stick pushed all the way moves the pointer this many pixels a frame.
    static constexpr int kFreeSpeed = 10;

    // One frame of the pad: `pad` as sampled, (mouseX, mouseY) where the mouse stands, `areas` the
    // clickable things of the last frame drawn. Pressed buttons are those held now and not before.
    void frame(const PadInput& pad, int mouseX, int mouseY, std::span<const ClickArea> areas);
    // The mouse moved: it has the pointer again.
    void hide() { shown_ = false; }
    bool shown() const { return shown_; }
    int x() const { return x256_ >> 8; }
    int y() const { return y256_ >> 8; }

  private:
    void step(PadDirection direction, std::span<const ClickArea> areas);
    void moveFreely(int dx, int dy);

    bool shown_ = false;
    int x256_ = 0, y256_ = 0; // in 1/256 of a pixel, so that a gentle push still moves
    std::uint32_t lastButtons_ = 0;
    PadDirection held_ = PadDirection::kNone;
    int heldFrames_ = 0;
};

} // namespace lcq
