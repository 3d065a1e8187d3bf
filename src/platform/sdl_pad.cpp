// The SDL platform's game pads: controllers as they are plugged in and out, their buttons and sticks
// read into one sample a frame, the pad replay scripts drive through SDL's virtual joystick, and the
// pointer the pad moves, drawn over the frame.
#include "platform/sdl_platform_impl.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace lcq {

// Pad button and stick numbers go straight into SDL calls and are used as indices from SDL events
// with no table between them. Checking these endpoints of both numberings stops the build if they
// drift apart.
static_assert(int(kPadA) == SDL_CONTROLLER_BUTTON_A && int(kPadStart) == SDL_CONTROLLER_BUTTON_START &&
                  int(kPadLeftShoulder) == SDL_CONTROLLER_BUTTON_LEFTSHOULDER &&
                  int(kPadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
              "the pad's buttons are numbered as SDL's");
static_assert(int(kPadLeftX) == SDL_CONTROLLER_AXIS_LEFTX && int(kPadRightY) == SDL_CONTROLLER_AXIS_RIGHTY,
              "the pad's sticks are numbered as SDL's");

namespace {

// The pointer's picture: a white arrow with a black edge, its tip at the pointer.
// clang-format off
constexpr const char* kArrow[] = {
    "X          ",
    "XX         ",
    "XoX        ",
    "XooX       ",
    "XoooX      ",
    "XooooX     ",
    "XoooooX    ",
    "XooooooX   ",
    "XoooooooX  ",
    "XooooooooX ",
    "XoooooXXXXX",
    "XooXooX    ",
    "XoX XooX   ",
    "XX  XooX   ",
    "X    XooX  ",
    "     XooX  ",
    "      XX   ",
};
// clang-format on
constexpr int kArrowWidth = 11, kArrowHeight = int(std::size(kArrow));

// Only the replay scripts' pad counts while the input is scripted; the player's own pads otherwise.
bool counts(const SdlPlatform::Impl& m, SDL_JoystickID id) {
    // While scripted, virtualId stays -1 until a script first sets a button or stick, so before
    // then no controller counts.
    return m.options.scriptedInput ? id == m.pad.virtualId : true;
}

// Looks a controller up in `open` by its joystick instance id, which stays the same while device
// indices change as pads come and go. Null means the id was never opened or has been closed;
// padEvent relies on this to drop events from such controllers.
SDL_GameController* openedWithId(const SdlPad& pad, SDL_JoystickID id) {
    for (SDL_GameController* c : pad.open)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) return c;
    return nullptr;
}

SDL_JoystickID idOfDevice(int device) {
    return SDL_JoystickGetDeviceInstanceID(device);
}

// Each joystick that SDL cannot map is reported once, by instance id, kept in toldUnmapped, so
// repeated plug events do not repeat the message.
void openDevice(SdlPad& pad, int device) {
    if (!SDL_IsGameController(device)) {
        const SDL_JoystickID id = idOfDevice(device);
        if (std::find(pad.toldUnmapped.begin(), pad.toldUnmapped.end(), id) != pad.toldUnmapped.end()) return;
        pad.toldUnmapped.push_back(id);
        const char* name = SDL_JoystickNameForIndex(device);
        std::fprintf(stderr, "lcq: the controller \"%s\" has no mapping; add one to %s in the game folder\n",
                     name ? name : "?", kPadMappingFile);
        return;
    }
    // Both a controller-added and a joystick-added event can arrive for one device, and this check
    // keeps it from being opened twice.
    if (openedWithId(pad, idOfDevice(device))) return;
    if (SDL_GameController* c = SDL_GameControllerOpen(device)) pad.open.push_back(c);
}

// Only a controller found in `open` is closed. Losing the scripts' pad clears virtualId, so the
// next scripted call attaches a fresh one.
void closeController(SdlPlatform::Impl& m, SDL_JoystickID id) {
    SdlPad& pad = m.pad;
    SDL_GameController* c = openedWithId(pad, id);
    if (!c) return;
    pad.open.erase(std::find(pad.open.begin(), pad.open.end(), c));
    SDL_GameControllerClose(c);
    if (id == pad.virtualId) pad.virtualId = -1;
    // Every removal releases all latches and zeroes all sticks, not only the removed controller's.
    releasePads(m);
}

// The subsystem flag keeps the subsystem from starting twice; stopPads clears it again. The
// reserve calls only presize the vectors.
bool startSubsystem(SdlPad& pad) {
    if (pad.subsystem) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "lcq: game pads cannot be used: %s\n", SDL_GetError());
        return false;
    }
    pad.subsystem = true;
    pad.open.reserve(4);
    pad.areas.reserve(64);
    return true;
}

// Another controller still holding the button keeps it held.
bool heldElsewhere(const SdlPlatform::Impl& m, SDL_JoystickID id, int button) {
    for (SDL_GameController* c : m.pad.open) {
        const SDL_JoystickID other = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        if (other != id && counts(m, other) &&
            SDL_GameControllerGetButton(c, SDL_GameControllerButton(button)))
            return true;
    }
    return false;
}

// The scripts' pad is attached lazily, on the first scripted button or stick call, with every axis
// and button SDL defines and no hats. Later calls find it again through virtualId. Null when the
// subsystem, the attach or the open fails.
SDL_Joystick* virtualJoystick(SdlPlatform::Impl& m) {
    SdlPad& pad = m.pad;
    if (pad.virtualId < 0) {
        if (!startSubsystem(pad)) return nullptr;
        const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                                     SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        if (device < 0) {
            std::fprintf(stderr, "lcq: cannot attach the scripts' pad: %s\n", SDL_GetError());
            return nullptr;
        }
        // virtualId is set before the open so that counts() already accepts this pad's own added
        // events.
        pad.virtualId = idOfDevice(device);
        openDevice(pad, device);
    }
    SDL_GameController* c = openedWithId(pad, pad.virtualId);
    return c ? SDL_GameControllerGetJoystick(c) : nullptr;
}

void showWindowCursor(SdlPlatform::Impl& m) {
    SdlPad& pad = m.pad;
    const bool hide = pad.pointer.shown();
    // cursorHidden remembers the last state, so SDL_ShowCursor is called only when the pointer
    // appears or goes.
    if (!m.window || hide == pad.cursorHidden) return;
    SDL_ShowCursor(hide ? SDL_DISABLE : SDL_ENABLE);
    pad.cursorHidden = hide;
}

// Each kArrow character becomes one ARGB8888 pixel: 'X' opaque black, 'o' opaque white, anything
// else fully transparent. Rows are addressed through the surface pitch, which can be wider than
// the 11 pixels.
SDL_Texture* makeArrow(SDL_Renderer* renderer) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, kArrowWidth, kArrowHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < kArrowHeight; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kArrowWidth; ++x) {
            const char c = kArrow[y][x];
            row[x] = c == 'X' ? 0xff000000u : c == 'o' ? 0xffffffffu : 0x00000000u;
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    // Blending lets the transparent pixels show the frame beneath.
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

} // namespace

void startPads(SdlPlatform::Impl& m) {
    // In scripted mode no controller is opened here. A relative kPadMappingFile is looked up in
    // the working directory, and a file that fails to read is only reported.
    if (m.options.scriptedInput || !startSubsystem(m.pad)) return;
    std::error_code ec;
    if (std::filesystem::exists(kPadMappingFile, ec) &&
        SDL_GameControllerAddMappingsFromFile(kPadMappingFile) < 0)
        std::fprintf(stderr, "lcq: cannot read the controller mappings in %s: %s\n", kPadMappingFile,
                     SDL_GetError());
    for (int device = 0; device < SDL_NumJoysticks(); ++device)
        openDevice(m.pad, device);
}

// The arrow texture is dropped here and made again by drawPadPointer when needed. The input sample
// is cleared; toldUnmapped and the button latches are left as they are.
void stopPads(SdlPlatform::Impl& m) {
    SdlPad& pad = m.pad;
    for (SDL_GameController* c : pad.open)
        SDL_GameControllerClose(c);
    pad.open.clear();
    m.destroyTexture(pad.arrow);
    pad.arrow = nullptr;
    if (pad.subsystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    pad.subsystem = false;
    pad.virtualId = -1;
    pad.input = PadInput{};
}

bool padEvent(SdlPlatform::Impl& m, const SDL_Event& e) {
    SdlPad& pad = m.pad;
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // Device events count as handled (true) even when the device itself does not count.
        if (counts(m, idOfDevice(e.cdevice.which))) openDevice(pad, e.cdevice.which);
        return true;
    case SDL_JOYDEVICEADDED: // a joystick without a mapping is named
        if (counts(m, idOfDevice(e.jdevice.which))) openDevice(pad, e.jdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        closeController(m, e.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const int b = e.cbutton.button;
        // Events from a controller that does not count or is not open, and button numbers outside
        // the pad's range, are swallowed.
        if (!counts(m, e.cbutton.which) || !openedWithId(pad, e.cbutton.which) || b < 0 ||
            b >= kPadButtonCount)
            return true;
        if (e.type == SDL_CONTROLLERBUTTONDOWN)
            pad.buttons[std::size_t(b)].press();
        else if (!heldElsewhere(m, e.cbutton.which, b))
            pad.buttons[std::size_t(b)].release();
        return true;
    }
    case SDL_CONTROLLERAXISMOTION:
        // The value is stored raw and turned into the sample only in padFrame.
        if (counts(m, e.caxis.which) && openedWithId(pad, e.caxis.which) && e.caxis.axis < kPadAxisCount)
            pad.raw[e.caxis.axis] = e.caxis.value;
        return true;
    default:
        return false;
    }
}

void padFrame(SdlPlatform::Impl& m, bool frame) {
    SdlPad& pad = m.pad;
    PadInput& in = pad.input;
    in.buttons = 0;
    for (int b = 0; b < kPadButtonCount; ++b) {
        Latch& l = pad.buttons[std::size_t(b)];
        // nextFrame lets a quick press and release show for one frame. settle keeps only a button
        // still held, so clicks made during a wait are not handed out.
        frame ? l.nextFrame() : l.settle();
        if (l.seen) in.buttons |= padBit(b);
    }
    // In scripted mode connected means the scripts' pad is attached; otherwise it means any
    // controller is open.
    in.connected = m.options.scriptedInput ? pad.virtualId >= 0 : !pad.open.empty();
    in.mouseX = m.mouseX;
    in.mouseY = m.mouseY;
    in.pointer = pad.pointer.shown();
    if (!frame) return;
    // The sticks are sampled only on a frame, from the raw value and the previous sample, so a
    // wait leaves them as they were.
    for (int a = 0; a < kPadAxisCount; ++a)
        in.axes[std::size_t(a)] = samplePadAxis(a, pad.raw[std::size_t(a)], in.axes[std::size_t(a)]);
}

void movePadPointer(SdlPlatform::Impl& m) {
    SdlPad& pad = m.pad;
    // The pointer moves from this frame's sample, the mouse position and the click areas last
    // given by SetClickAreas.
    pad.pointer.frame(pad.input, m.mouseX, m.mouseY, pad.areas);
    pad.input.pointer = pad.pointer.shown();
    showWindowCursor(m);
}

void releasePads(SdlPlatform::Impl& m) {
    // The release shows at the next nextFrame. Zeroing raw makes the next sample see centred
    // sticks.
    for (Latch& l : m.pad.buttons)
        l.release();
    m.pad.raw.fill(0);
}

void drawPadPointer(SdlPlatform::Impl& m) {
    SdlPad& pad = m.pad;
    if (!pad.pointer.shown() || !m.renderer) return;
    // If making the arrow fails, it is tried again on each frame the pointer shows.
    if (!pad.arrow) pad.arrow = makeArrow(m.renderer);
    if (!pad.arrow) return;
    // The picture is drawn unscaled, with its top-left corner (the tip) at the pointer's place.
    m.copy(pad.arrow, nullptr, SDL_Rect{pad.pointer.x(), pad.pointer.y(), kArrowWidth, kArrowHeight}, false);
}

bool SdlPlatform::setPadButton(std::string_view name, bool down) {
    const auto b = padButtonNamed(name);
    // False for an unknown name, when no virtual pad could be attached, or when SDL refuses the
    // change.
    SDL_Joystick* j = b ? virtualJoystick(*impl_) : nullptr;
    return j && SDL_JoystickSetVirtualButton(j, *b, down ? SDL_PRESSED : SDL_RELEASED) == 0;
}

bool SdlPlatform::setPadAxis(std::string_view name, int value) {
    const auto a = padAxisNamed(name);
    // A value outside the Sint16 range is rejected before the pad is attached, so it never
    // attaches one.
    SDL_Joystick* j = a && value >= -32768 && value <= 32767 ? virtualJoystick(*impl_) : nullptr;
    return j && SDL_JoystickSetVirtualAxis(j, *a, Sint16(value)) == 0;
}

void SdlPlatform::SetClickAreas(std::span<const ClickArea> areas) {
    // Replaces all earlier areas; an empty span clears them.
    impl_->pad.areas.assign(areas.begin(), areas.end());
}

PadInput SdlPlatform::GetPadInput() {
    return impl_->pad.input;
}

const PadInput& SdlPlatform::padState() const {
    return impl_->pad.input;
}

std::span<const ClickArea> SdlPlatform::clickAreas() const {
    return impl_->pad.areas;
}

} // namespace lcq
