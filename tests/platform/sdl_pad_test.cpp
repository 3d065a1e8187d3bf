// The SDL2 platform with a game pad: SDL's virtual joystick stands for a controller plugged into the
// machine (SDL's dummy video driver), pressed and pushed as a player would, and read back as the game
// reads its input.
#include "game_folder_fixture.h"
#include "platform/pad.h"
#include "platform/sdl_platform.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace lcq {
namespace {

class SdlPadTest : public lcq::testing::GameFolderTest {
  protected:
    void TearDown() override {
        platform.reset();
        SDL_Quit();
        GameFolderTest::TearDown();
    }

    void start(bool scriptedInput = false) {
        SdlPlatformOptions o;
        o.headless = true;
        o.virtualClock = true;
        o.scriptedInput = scriptedInput;
        o.sound = false;
        o.drawing = false;
        platform = std::make_unique<SdlPlatform>(o);
        ASSERT_EQ(platform->InitPlatform(), 0);
    }

    // A controller plugged into the machine, SDL's own mapping making it a game controller; or, with
    // `mapped` false, a joystick SDL has no mapping for.
    void plug(bool mapped = true) {
        SDL_InitSubSystem(SDL_INIT_JOYSTICK);
        SDL_VirtualJoystickDesc d{};
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = mapped ? SDL_JOYSTICK_TYPE_GAMECONTROLLER : SDL_JOYSTICK_TYPE_UNKNOWN;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.vendor_id = 0x1234;
        d.product_id = 0x5678;
        d.name = "Test Pad";
        device = SDL_JoystickAttachVirtualEx(&d);
        ASSERT_GE(device, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(device);
        ASSERT_NE(joystick, nullptr);
    }

    void unplug() {
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        SDL_JoystickDetachVirtual(device);
    }

    // The joystick's own button (for a mapped controller, SDL's button of that number).
    void hold(int button, bool down) { SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0); }
    void push(int axis, int value) { SDL_JoystickSetVirtualAxis(joystick, axis, Sint16(value)); }
    // A frame of the game: its input read, then the frame shown, where the pointer moves.
    void nextFrame() {
        ASSERT_EQ(platform->PumpMessages(), 0);
        platform->FlipScreen();
    }

    std::string guid() const {
        char text[64];
        SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(joystick), text, sizeof text);
        return text;
    }

    std::unique_ptr<SdlPlatform> platform;
    SDL_Joystick* joystick = nullptr;
    int device = -1;
};

TEST_F(SdlPadTest, EachButtonStandsForItsMouseButtonOrKey) {
    struct Case {
        const char* name;
        int button;
        int mouseButtons; // GetMouseButtons while it is held
        int key;          // the key IsKeyDown reports held, or 0
        int pace;         // the time scale while it is held
    };
    const Case cases[] = {
        {"A is the left click", SDL_CONTROLLER_BUTTON_A, kMouseLeft, 0, 1},
        {"B is the right click", SDL_CONTROLLER_BUTTON_B, kMouseRight, 0, 1},
        {"Start is Esc", SDL_CONTROLLER_BUTTON_START, 0, kKeyEsc, 1},
        {"Y is F1", SDL_CONTROLLER_BUTTON_Y, 0, kKeyF1, 1},
        {"Select is Delete", SDL_CONTROLLER_BUTTON_BACK, 0, kKeyDelete, 1},
        {"the left shoulder fast-forwards", SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0, kKeySpace, 4},
        {"the right shoulder fast-forwards", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0, kKeySpace, 4},
        {"X does nothing", SDL_CONTROLLER_BUTTON_X, 0, 0, 1},
    };
    const int keys[] = {kKeyEsc, kKeyF1, kKeyDelete, kKeySpace, kKeyLeftShift, kKeyF4};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        plug();
        nextFrame();
        hold(c.button, true);
        nextFrame();
        EXPECT_EQ(platform->GetMouseButtons(), c.mouseButtons);
        for (int key : keys)
            EXPECT_EQ(platform->IsKeyDown(key), key == c.key ? 1 : 0) << "key " << key;
        EXPECT_EQ(platform->timeScale(), c.pace);
        hold(c.button, false);
        nextFrame();
        EXPECT_EQ(platform->GetMouseButtons(), 0);
        EXPECT_EQ(platform->IsKeyDown(c.key), 0);
        EXPECT_EQ(platform->timeScale(), 1);
        unplug();
        platform.reset();
        SDL_Quit();
    }
}

TEST_F(SdlPadTest, AQuickPressBetweenTwoFramesIsSeenOnce) {
    start();
    plug();
    nextFrame();
    hold(SDL_CONTROLLER_BUTTON_A, true);
    SDL_PumpEvents(); // the press reaches the queue before the release
    hold(SDL_CONTROLLER_BUTTON_A, false);
    nextFrame();
    EXPECT_EQ(platform->GetMouseButtons(), kMouseLeft);
    nextFrame();
    EXPECT_EQ(platform->GetMouseButtons(), 0);
}

TEST_F(SdlPadTest, AControllerPluggedInAndOutWhileTheGameRuns) {
    start();
    nextFrame();
    EXPECT_FALSE(platform->GetPadInput().connected);
    plug();
    nextFrame();
    EXPECT_TRUE(platform->GetPadInput().connected);
    hold(SDL_CONTROLLER_BUTTON_A, true);
    nextFrame();
    EXPECT_EQ(platform->GetMouseButtons(), kMouseLeft);
    unplug(); // still held as it goes
    nextFrame();
    EXPECT_FALSE(platform->GetPadInput().connected);
    EXPECT_EQ(platform->GetMouseButtons(), 0);
    plug();
    nextFrame();
    EXPECT_TRUE(platform->GetPadInput().connected);
}

TEST_F(SdlPadTest, TheDPadTakesThePointerBetweenClickAreasUntilTheMouseMoves) {
    start();
    plug();
    nextFrame();
    const ClickArea areas[] = {{100, 100, 100, 40}, {300, 100, 100, 40}};
    platform->SetClickAreas(areas);
    int x = -1, y = -1;
    for (const int expectedX : {150, 350}) {
        hold(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
        nextFrame();
        hold(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
        nextFrame();
        platform->GetMousePosition(x, y);
        EXPECT_EQ(x, expectedX);
        EXPECT_EQ(y, 120);
        EXPECT_TRUE(platform->GetPadInput().pointer);
    }
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 500;
    motion.motion.y = 300;
    ASSERT_EQ(SDL_PushEvent(&motion), 1);
    nextFrame();
    platform->GetMousePosition(x, y);
    EXPECT_EQ(x, 500);
    EXPECT_EQ(y, 300);
    EXPECT_FALSE(platform->GetPadInput().pointer);
}

TEST_F(SdlPadTest, TheSticksAreSampledOnceAFrameAndThePointerMovesOnceAShownFrame) {
    start();
    plug();
    nextFrame();
    push(SDL_CONTROLLER_AXIS_LEFTX, 20000);
    push(SDL_CONTROLLER_AXIS_RIGHTY, 32767);
    nextFrame();
    EXPECT_EQ(platform->GetPadInput().axes[kPadLeftX], 32767);
    EXPECT_EQ(platform->GetPadInput().axes[kPadRightY], 32767);
    int x = 0, y0 = 0, y1 = 0;
    platform->GetMousePosition(x, y0);
    // The replay driver reads the input twice a frame, the game once: the pointer moves the same.
    for (int reads = 0; reads < 3; ++reads)
        ASSERT_EQ(platform->PumpMessages(), 0);
    platform->GetMousePosition(x, y1);
    EXPECT_EQ(y1, y0);
    platform->FlipScreen();
    platform->GetMousePosition(x, y1);
    EXPECT_EQ(y1 - y0, PadPointer::kFreeSpeed);
}

TEST_F(SdlPadTest, AMappingBesideTheGameOrInTheEnvironmentMakesAJoystickAPad) {
    struct Case {
        const char* name;
        bool file; // gamecontrollerdb.txt in the game folder, else SDL_GAMECONTROLLERCONFIG
    };
    for (const Case c :
         {Case{"the mapping file in the game folder", true}, Case{"SDL_GAMECONTROLLERCONFIG", false}}) {
        SCOPED_TRACE(c.name);
        // The joystick's GUID, then the mapping in place before SDL starts, as a player sets it up: one
        // that swaps A and B, so that it shows it was used.
        plug(/*mapped=*/false);
        const std::string mapping = guid() + ",Test Pad,a:b1,b:b0,platform:" + SDL_GetPlatform() + ",";
        unplug();
        SDL_Quit();
        if (c.file)
            std::ofstream(folder / "gamecontrollerdb.txt") << "# our pad\n" << mapping << "\n";
        else
            setenv("SDL_GAMECONTROLLERCONFIG", mapping.c_str(), 1);
        plug(/*mapped=*/false);
        start();
        nextFrame();
        EXPECT_TRUE(platform->GetPadInput().connected);
        hold(1, true);
        nextFrame();
        EXPECT_EQ(platform->GetMouseButtons(), kMouseLeft);
        unsetenv("SDL_GAMECONTROLLERCONFIG");
        std::filesystem::remove(folder / "gamecontrollerdb.txt");
        unplug();
        platform.reset();
        SDL_Quit();
    }
}

TEST_F(SdlPadTest, AJoystickWithoutAMappingIsNamedOnce) {
    plug(/*mapped=*/false);
    ::testing::internal::CaptureStderr();
    start();
    nextFrame();
    nextFrame();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(platform->GetPadInput().connected);
    const std::string expected = "\"Test Pad\" has no mapping; add one to gamecontrollerdb.txt";
    EXPECT_NE(said.find(expected), std::string::npos) << said;
    EXPECT_EQ(said.find(expected), said.rfind(expected)) << said;
}

TEST_F(SdlPadTest, ScriptedInputHearsOnlyTheScriptsPad) {
    start(/*scriptedInput=*/true);
    plug(); // the player's own, which a replay does not listen to
    nextFrame();
    hold(SDL_CONTROLLER_BUTTON_A, true);
    nextFrame();
    EXPECT_EQ(platform->GetMouseButtons(), 0);
    EXPECT_FALSE(platform->GetPadInput().connected);
    ASSERT_TRUE(platform->setPadButton("b", true));
    nextFrame();
    EXPECT_TRUE(platform->GetPadInput().connected);
    EXPECT_EQ(platform->GetMouseButtons(), kMouseRight);
    EXPECT_FALSE(platform->setPadButton("select", true));
    EXPECT_FALSE(platform->setPadAxis("leftx", 40000));
}

} // namespace
} // namespace lcq
