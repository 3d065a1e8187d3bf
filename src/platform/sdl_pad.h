#pragma once
// The SDL platform's game pads (sdl_pad.cpp): the controllers plugged in (hot-plug, SDL's mapping
// database, SDL_GAMECONTROLLERCONFIG and gamecontrollerdb.txt in the game folder), their buttons
// latched as the mouse buttons are, their sticks sampled once a frame, the pad of replay scripts
// (SDL's virtual joystick) and the pointer the pad moves, drawn over the frame while it shows.
// Included by sdl_platform_impl.h, after the latch it uses.
#include "platform/pad.h"

#include <SDL.h>

#include <array>
#include <vector>

namespace lcq {

inline constexpr char kPadMappingFile[] = "gamecontrollerdb.txt";

struct SdlPad {
    bool subsystem = false; // SDL's game controller subsystem started by us
    std::vector<SDL_GameController*> open;
    SDL_JoystickID virtualId = -1;            // the replay scripts' pad once attached; only it counts then
    std::vector<SDL_JoystickID> toldUnmapped; // joysticks without a mapping, named once
    std::array<Latch, kPadButtonCount> buttons{};
    std::array<int, kPadAxisCount> raw{}; // the sticks as the last events left them
    PadInput input;                       // this frame's pad
    PadPointer pointer;
    std::vector<ClickArea> areas; // the clickable things of the last frame
    bool cursorHidden = false;    // the window's own mouse cursor, hidden while the pad's shows
    SDL_Texture* arrow = nullptr; // the pointer's picture
};

// Starts the controllers (for the player's own input; scripts attach their pad when they first use it).
void startPads(SdlPlatform::Impl& m);
void stopPads(SdlPlatform::Impl& m);
// A controller's event: plugged in or out, a button, a stick. False for any other event.
bool padEvent(SdlPlatform::Impl& m, const SDL_Event& e);
// After the events: the pad's latches move on a frame (`frame`) or settle during the game's waits; on a
// frame the sticks are sampled.
void padFrame(SdlPlatform::Impl& m, bool frame);
// The pointer moves once for each frame the game shows (FlipScreen), however often the input is read
// in between: the game's loop and the replay driver read it a different number of times a frame, and
// a recording of the one must move the pointer the same in the other. The game sees the new place
// from the next frame on.
void movePadPointer(SdlPlatform::Impl& m);
// The window lost the focus or a controller went away: nothing stays held.
void releasePads(SdlPlatform::Impl& m);
// Draws the pointer over the finished frame while the pad has it.
void drawPadPointer(SdlPlatform::Impl& m);

} // namespace lcq
