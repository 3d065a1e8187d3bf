// The SDL2 platform reading the user's own mouse and keys (SDL's dummy video driver, events pushed as
// the window system would send them), and the pace of play.
#include "game_folder_fixture.h"
#include "platform/sdl_platform.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace lcq {
namespace {

// Every test here builds its own platform through start, so no input state carries over from one
// case to the next.
class SdlInputTest : public lcq::testing::GameFolderTest {
  protected:
    // Runs headless with sound and drawing off. With the virtual clock, waits and frames move the
    // game's time without real sleeping, and a speed of 0 sets no fixed pace. A failed
    // InitPlatform is only an EXPECT, so the test goes on and reports the later checks too.
    std::unique_ptr<SdlPlatform> start(bool virtualClock = true, bool scriptedInput = false, int speed = 0) {
        SdlPlatformOptions o;
        o.headless = true;
        o.virtualClock = virtualClock;
        o.scriptedInput = scriptedInput;
        o.sound = false;
        o.drawing = false;
        o.speed = speed;
        auto p = std::make_unique<SdlPlatform>(o);
        EXPECT_EQ(p->InitPlatform(), 0);
        return p;
    }
};

// One step of a case: events pushed, then what the game reads on the next frame.
enum Event { kLeftDown, kLeftUp, kRightDown, kRightUp, kDeleteDown, kDeleteUp, kSpaceDown, kSpaceUp };

// Builds the SDL event the window system would send for one Event. Every mouse event lands at
// (400, 210), so position plays no part in these cases. Key events name Delete or Space only, and
// carry both the scancode and the key symbol, as a keyboard event does.
void push(Event ev) {
    SDL_Event e{};
    switch (ev) {
    case kLeftDown:
    case kLeftUp:
    case kRightDown:
    case kRightUp:
        // The Down members of the enum pick the press type, and every other mouse member picks the
        // release.
        e.type = ev == kLeftDown || ev == kRightDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = ev == kLeftDown || ev == kLeftUp ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
        e.button.state = e.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = 400;
        e.button.y = 210;
        break;
    default: {
        const bool down = ev == kDeleteDown || ev == kSpaceDown;
        const bool del = ev == kDeleteDown || ev == kDeleteUp;
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = del ? SDL_SCANCODE_DELETE : SDL_SCANCODE_SPACE;
        e.key.keysym.sym = del ? SDLK_DELETE : SDLK_SPACE;
        break;
    }
    }
    // SDL_PushEvent returns 1 when the event is queued. Inside a void helper, ASSERT_EQ returns
    // only from push and does not stop the calling test.
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// Each frame pushes its events first. Then it pumps once and compares the button mask and the
// Delete key with the two expected values.
struct Frame {
    std::vector<Event> before; // pushed between the previous frame and this one
    int buttons;               // GetMouseButtons on this frame
    int deleteKey;             // IsKeyDown(kKeyDelete) on this frame
};

struct InputCase {
    const char* name;
    std::vector<Frame> frames;
};

// The first PumpMessages runs before anything is pushed, so frame 0 sees only its own events. In
// the case where the button is let go and pressed again between two frames, the mask reads 0 for
// that frame and kMouseLeft on the next, so the release is not lost behind the new press.
TEST_F(SdlInputTest, EveryPressIsSeenForAtLeastOneFrameAndHeldOnesStayAsTheyAre) {
    const InputCase cases[] = {
        {"a zero-length click registers once",
         {{{kLeftDown, kLeftUp}, kMouseLeft, 0}, {{}, 0, 0}, {{}, 0, 0}}},
        {"a held button is held until it is let go",
         {{{kLeftDown}, kMouseLeft, 0},
          {{}, kMouseLeft, 0},
          {{}, kMouseLeft, 0},
          {{kLeftUp}, 0, 0},
          {{}, 0, 0}}},
        {"a zero-length right click registers once", {{{kRightDown, kRightUp}, kMouseRight, 0}, {{}, 0, 0}}},
        {"let go and pressed again between two frames: released one frame, then held",
         {{{kLeftDown}, kMouseLeft, 0},
          {{kLeftUp, kLeftDown}, 0, 0},
          {{}, kMouseLeft, 0},
          {{kLeftUp}, 0, 0}}},
        {"a tap of a key is seen once", {{{kDeleteDown, kDeleteUp}, 0, 1}, {{}, 0, 0}}},
        {"a held key stays held", {{{kDeleteDown}, 0, 1}, {{}, 0, 1}, {{kDeleteUp}, 0, 0}}},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = start();
        p->PumpMessages();
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            SCOPED_TRACE("frame " + std::to_string(f));
            for (Event e : c.frames[f].before)
                push(e);
            // PumpMessages returns 0 for ordinary input, and every frame here expects exactly
            // that.
            EXPECT_EQ(p->PumpMessages(), 0);
            EXPECT_EQ(p->GetMouseButtons(), c.frames[f].buttons);
            EXPECT_EQ(p->IsKeyDown(kKeyDelete), c.frames[f].deleteKey);
        }
    }
}

// A motion event carries only the pointer's position and no button state.
void pushMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// The press or release also carries its own position, which can differ from where the last motion
// left the pointer.
void pushButton(Uint8 button, bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// What happens between two frames, and where the game reads the mouse on the next two.
struct PressCase {
    const char* name;
    // Captureless lambdas convert to this plain function pointer, so each case's events are
    // written inline.
    void (*between)();
    int x1, y1; // the frame after the events
    int x2, y2; // the frame after that, with no events
};

TEST_F(SdlInputTest, OnTheFrameOfAPressTheMouseIsWhereTheButtonWentDown) {
    const PressCase cases[] = {
        {"moved and pressed where it stops",
         [] { pushMotion(300, 200), pushButton(SDL_BUTTON_LEFT, true, 300, 200); }, 300, 200, 300, 200},
        {"pressed, then moved on before the frame",
         [] { pushButton(SDL_BUTTON_LEFT, true, 300, 200), pushMotion(500, 100); }, 300, 200, 500, 100},
        {"a right click likewise",
         [] {
             pushButton(SDL_BUTTON_RIGHT, true, 120, 400), pushButton(SDL_BUTTON_RIGHT, false, 130, 400);
             pushMotion(600, 50);
         },
         120, 400, 600, 50},
        {"two presses: the first counts",
         [] {
             pushButton(SDL_BUTTON_LEFT, true, 10, 20), pushButton(SDL_BUTTON_LEFT, false, 10, 20);
             pushButton(SDL_BUTTON_LEFT, true, 40, 50);
         },
         10, 20, 40, 50},
        {"only moved", [] { pushMotion(250, 260); }, 250, 260, 250, 260},
    };
    // Every case first moves the pointer to (5, 5) and pumps, so that no expected position can
    // come from an earlier case. Example: pressed at (300, 200) and then moved to (500, 100) reads
    // (300, 200) on the press frame and (500, 100) on the next.
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = start();
        pushMotion(5, 5);
        p->PumpMessages();
        c.between();
        int x = 0, y = 0;
        p->PumpMessages();
        p->GetMousePosition(x, y);
        EXPECT_EQ(x, c.x1);
        EXPECT_EQ(y, c.y1);
        p->PumpMessages();
        p->GetMousePosition(x, y);
        EXPECT_EQ(x, c.x2);
        EXPECT_EQ(y, c.y2);
    }
}

// A press while the game waits is not handed out, nor is its place: the mouse is where it is.
TEST_F(SdlInputTest, APressDuringAWaitLeavesTheMouseWhereItIs) {
    // Uses the real clock, so WaitMillis(2) actually passes time and reads the queued events
    // itself.
    auto p = start(/*virtualClock=*/false);
    p->PumpMessages();
    pushButton(SDL_BUTTON_LEFT, true, 300, 200);
    pushButton(SDL_BUTTON_LEFT, false, 300, 200);
    pushMotion(500, 100);
    p->WaitMillis(2);
    p->PumpMessages();
    int x = 0, y = 0;
    p->GetMousePosition(x, y);
    // The click made during the wait is dropped, so the pointer reads the last motion, (500, 100),
    // and not the press position.
    EXPECT_EQ(x, 500);
    EXPECT_EQ(y, 100);
}

TEST_F(SdlInputTest, AClickWhileTheGameWaitsIsNotHandedOut) {
    auto p = start(/*virtualClock=*/false);
    p->PumpMessages();
    push(kLeftDown);
    push(kLeftUp);
    push(kRightDown);
    p->WaitMillis(2); // the wait reads the events itself
    EXPECT_EQ(p->PumpMessages(), 0);
    // The left click began and ended inside the wait, so only the right button, pressed and never
    // released, shows in the mask.
    EXPECT_EQ(p->GetMouseButtons(), kMouseRight); // only the button still held counts
}

// Each case spends 1600 game ms: 400 waited, 400 slept and 48 frames of 16667 µs, which round down
// to 800. The wall clock must show 1600 × wallPerGame / 4. Example: twice as fast gives 800 wall
// ms, and four times gives 400.
TEST_F(SdlInputTest, ThePaceScalesTheWallClockNotTheGamesTime) {
    struct PaceCase {
        const char* name;
        int setting;     // SetTimeScale
        int fixed;       // SdlPlatformOptions::speed
        bool spaceHeld;  // the fast-forward key
        // This is a ratio: 4 means the wall clock keeps pace with the game, and 1 means the wall
        // clock runs a quarter of the game's time.
        int wallPerGame; // wall milliseconds for each 4 of the game's
    };
    const PaceCase cases[] = {
        {"normal", 1, 0, false, 4},
        {"twice as fast", 2, 0, false, 2},
        {"four times", 4, 0, false, 1},
        {"the key held plays at four times", 1, 0, true, 1},
        {"the key does not slow a faster setting", 4, 0, true, 1},
        {"a fixed pace overrides the setting", 4, 2, false, 2},
        {"an unknown setting is the normal pace", 3, 0, false, 4},
    };
    for (const PaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = start(true, false, c.fixed);
        p->SetTimeScale(c.setting);
        // Space is pushed before the pump, so the faster pace is in force for every wait and frame
        // that follows.
        if (c.spaceHeld) push(kSpaceDown);
        p->PumpMessages();
        const auto game0 = p->GetMillis();
        const auto wall0 = p->wallMillis();
        p->WaitMillis(400);
        p->SleepMillis(400);
        for (int i = 0; i < 48; ++i)
            p->FlipScreen();
        EXPECT_EQ(p->GetMillis() - game0, 1600); // 800 waited, 48 frames of 16667 microseconds
        EXPECT_NEAR(double(p->wallMillis() - wall0), 1600 * c.wallPerGame / 4, 1.0); // frames round down
        EXPECT_EQ(p->IsKeyDown(kKeySpace), c.spaceHeld ? 1 : 0);
        if (c.spaceHeld) {
            push(kSpaceUp);
            p->PumpMessages();
            // Releasing Space returns the pace to the set value, not to 1. Example: with setting
            // 4, the scale stays 4 after release.
            EXPECT_EQ(p->timeScale(), c.setting);
        }
    }
}

// A finger on a touch screen: events pushed as SDL sends them (positions across the window, 0..1),
// frames of the virtual clock (16.7 ms each) between them.
struct Touch {
    // Finger ids tell touches apart, and only the first finger down drives the pointer in the
    // cases below.
    enum Kind { kDown, kMove, kUp } kind;
    int finger;
    float x, y;
};

struct TouchStep {
    std::vector<Touch> before; // pushed before these frames
    // Each frame flips before it pumps, so every frame moves the virtual clock by about 16.7 ms.
    int frames;                // frames run
    int buttons;               // GetMouseButtons on the last of them
    int mouseX, mouseY;        // the pointer then
};

struct TouchCase {
    const char* name;
    bool gestures; // SdlPlatformOptions::touchGestures
    std::vector<TouchStep> steps;
};

void push(const Touch& t) {
    SDL_Event e{};
    e.type = t.kind == Touch::kDown   ? SDL_FINGERDOWN
             : t.kind == Touch::kMove ? SDL_FINGERMOTION
                                      : SDL_FINGERUP;
    // Every touch comes from touch device 1. x and y are fractions of the window, so 0.5 maps to
    // (384, 240) on the 768×480 screen and 0.1 maps to (76, 48).
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = t.finger;
    e.tfinger.x = t.x;
    e.tfinger.y = t.y;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// 29 frames is about 483 ms, under half a second, so lifting then counts as a tap. 31 frames is
// about 517 ms, which turns a still finger into a held right button. When a tap's down and up come
// within one frame, the click is reported a frame late, after the pointer has been seen at that
// spot.
TEST_F(SdlInputTest, ATapIsALeftClickAndALongPressARightClick) {
    const Touch down{Touch::kDown, 7, 0.5f, 0.5f}, up{Touch::kUp, 7, 0.5f, 0.5f};
    const TouchCase cases[] = {
        {"a tap clicks the left button where the finger was",
         true,
         {{{down}, 1, 0, 384, 240}, {{up}, 1, kMouseLeft, 384, 240}, {{}, 1, 0, 384, 240}}},
        {"a tap within one frame clicks on the next, once the game has seen the pointer there",
         true,
         {{{down, up}, 1, 0, 384, 240}, {{}, 1, kMouseLeft, 384, 240}, {{}, 1, 0, 384, 240}}},
        {"held for a moment less than half a second it is still a tap",
         true,
         {{{down}, 29, 0, 384, 240}, {{up}, 1, kMouseLeft, 384, 240}}},
        {"held still for half a second it holds the right button until lifted, with no left click",
         true,
         {{{down}, 31, kMouseRight, 384, 240},
          {{}, 5, kMouseRight, 384, 240},
          {{up}, 1, 0, 384, 240},
          {{}, 1, 0, 384, 240}}},
        {"a finger that wanders is no long press, and lifted it clicks where it is",
         true,
         {{{{Touch::kDown, 7, 0.1f, 0.1f}}, 1, 0, 76, 48},
          {{{Touch::kMove, 7, 0.5f, 0.5f}}, 40, 0, 384, 240},
          {{up}, 1, kMouseLeft, 384, 240}}},
        {"a second finger is ignored",
         true,
         {{{down}, 1, 0, 384, 240},
          {{{Touch::kDown, 8, 0.9f, 0.9f}, {Touch::kUp, 8, 0.9f, 0.9f}}, 2, 0, 384, 240},
          {{up}, 1, kMouseLeft, 384, 240}}},
        {"without touch gestures the platform leaves fingers to SDL's own mouse",
         false,
         {{{down}, 40, 0, 0, 0}, {{up}, 1, 0, 0, 0}}},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The platform is built directly here instead of through start, because start has no
        // touchGestures setting.
        SdlPlatformOptions o;
        o.headless = true;
        o.virtualClock = true;
        o.sound = false;
        o.drawing = false;
        o.touchGestures = c.gestures;
        SdlPlatform p(o);
        ASSERT_EQ(p.InitPlatform(), 0);
        p.PumpMessages();
        for (std::size_t s = 0; s < c.steps.size(); ++s) {
            SCOPED_TRACE("step " + std::to_string(s));
            for (const Touch& t : c.steps[s].before)
                push(t);
            for (int f = 0; f < c.steps[s].frames; ++f) {
                p.FlipScreen();
                ASSERT_EQ(p.PumpMessages(), 0);
            }
            EXPECT_EQ(p.GetMouseButtons(), c.steps[s].buttons);
            // The position starts at -1, so a GetMousePosition that writes nothing fails the check
            // instead of matching 0.
            int x = -1, y = -1;
            p.GetMousePosition(x, y);
            EXPECT_EQ(x, c.steps[s].mouseX);
            EXPECT_EQ(y, c.steps[s].mouseY);
        }
    }
}

TEST_F(SdlInputTest, ScriptedFastForwardKeyHoldsTheFasterPace) {
    // With scripted input, the script's own Space key switches the pace between 1 and 4 as it is
    // held and released.
    auto p = start(true, /*scriptedInput=*/true);
    EXPECT_EQ(p->timeScale(), 1);
    p->setScriptedKey(kKeySpace, true);
    EXPECT_EQ(p->timeScale(), 4);
    p->setScriptedKey(kKeySpace, false);
    EXPECT_EQ(p->timeScale(), 1);
}

// A watched session takes its input from a script, but the viewer's own Space key still hurries it;
// it changes only the pace, so the game reads no other key of the viewer's.
TEST_F(SdlInputTest, TheUsersSpaceKeyHurriesAScriptedGame) {
    // Only the viewer's Space reaches a scripted game. The Delete press pushed alongside it leaves
    // IsKeyDown at 0, while Space still sets the pace to 4.
    auto p = start(true, /*scriptedInput=*/true);
    push(kSpaceDown);
    push(kDeleteDown);
    p->PumpMessages();
    EXPECT_EQ(p->timeScale(), 4);
    EXPECT_EQ(p->IsKeyDown(kKeyDelete), 0);
    push(kSpaceUp);
    p->PumpMessages();
    EXPECT_EQ(p->timeScale(), 1);
}

} // namespace
} // namespace lcq
