// The SDL platform's input: the window's events read into latched buttons and keys (a quick tap
// still shows for one frame), the mouse mapped from the scaled window to game pixels, the keys the
// platform handles itself (Alt+Enter, F12), and the scripted input of the replay driver. A game pad's
// buttons and pointer (sdl_pad.cpp) add to the mouse and the keys.
#include "platform/letterbox.h"
#include "platform/sdl_platform_impl.h"

#include <algorithm>
#include <cstdlib>

namespace lcq {

namespace {

SDL_Scancode scancodeOf(int keyCode) {
    switch (keyCode) {
    case kKeyEsc:
        return SDL_SCANCODE_ESCAPE;
    case kKeyLeftShift:
        return SDL_SCANCODE_LSHIFT;
    case kKeyF1:
        return SDL_SCANCODE_F1;
    case kKeyF2:
        return SDL_SCANCODE_F2;
    case kKeyF4:
        return SDL_SCANCODE_F4;
    case kKeyDelete:
        return SDL_SCANCODE_DELETE;
    case kKeySpace:
        return SDL_SCANCODE_SPACE;
    default:
        return SDL_SCANCODE_UNKNOWN;
    }
}

int latchIndexOfScancode(SDL_Scancode sc) {
    for (int i = 0; i < int(std::size(kLatchedKeys)); ++i)
        if (scancodeOf(kLatchedKeys[i]) == sc) return i;
    return -1;
}

} // namespace

int latchIndexOfKey(int keyCode) {
    for (int i = 0; i < int(std::size(kLatchedKeys)); ++i)
        if (kLatchedKeys[i] == keyCode) return i;
    return -1;
}

void SdlPlatform::Impl::mapMouse(int wx, int wy) {
    int ww = kGameWidth, wh = kGameHeight;
    if (window) SDL_GetWindowSize(window, &ww, &wh);
    int x = 0, y = 0;
    windowToGame(wx, wy, ww, wh, x, y);
    if (x != mouseX || y != mouseY) pad.pointer.hide();
    mouseX = x;
    mouseY = y;
}

// The user's own Space key counts even when the game's input comes from a script (a watched
// session): it changes only the pace, never what the game does.
bool SdlPlatform::Impl::fastForwardHeld() const {
    const bool shoulder = pad.buttons[kPadLeftShoulder].down || pad.buttons[kPadRightShoulder].down;
    const bool userHolds = keys[latchIndexOfKey(kKeySpace)].down;
    return userHolds || shoulder || (options.scriptedInput && scriptedKeys[kKeySpace]);
}

void SdlPlatform::Impl::pump(bool frame) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            closed = true;
            break;
        case SDL_MOUSEMOTION:
            if (!options.scriptedInput) mapMouse(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (options.scriptedInput) break;
            mapMouse(e.button.x, e.button.y);
            Latch* l = e.button.button == SDL_BUTTON_LEFT    ? &leftButton
                       : e.button.button == SDL_BUTTON_RIGHT ? &rightButton
                                                             : nullptr;
            if (l && e.type == SDL_MOUSEBUTTONDOWN) {
                l->press();
                if (!pressPlaced) pressX = mouseX, pressY = mouseY;
                pressPlaced = true;
            }
            if (l && e.type == SDL_MOUSEBUTTONUP) l->release();
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.type == SDL_KEYDOWN && !e.key.repeat) {
                if (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)) toggleFullScreen();
                if (e.key.keysym.sym == SDLK_F12 && kSdlSystem.screenshotsOnF12) screenshotRequested = true;
            }
            const int k = latchIndexOfScancode(e.key.keysym.scancode);
            const bool paceOnly = e.key.keysym.scancode == SDL_SCANCODE_SPACE;
            if (k < 0 || (options.scriptedInput && !paceOnly) || e.key.repeat) break;
            if (e.type == SDL_KEYDOWN)
                keys[k].press();
            else
                keys[k].release();
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (options.touchGestures && !options.scriptedInput) readFinger(e.tfinger);
            break;
        case SDL_WINDOWEVENT:
            // A button let go outside the window after the focus left it sends no release.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                leftButton.release();
                rightButton.release();
                releasePads(*this);
            }
            break;
        default:
            padEvent(*this, e);
            break;
        }
    }
    if (!options.scriptedInput) {
        holdFinger();
        for (Latch* l : {&leftButton, &rightButton})
            frame ? l->nextFrame() : l->settle();
        for (Latch& l : keys)
            frame ? l.nextFrame() : l.settle();
        buttons = (leftButton.seen ? kMouseLeft : 0) | (rightButton.seen ? kMouseRight : 0);
        // During the game's waits presses are not handed out, so neither is their place.
        pressShown = frame && pressPlaced;
        pressPlaced = false;
    }
    if (frame) ++inputFrames;
    padFrame(*this, frame);
    updateScale();
}

// A finger moves the pointer. Lifted before it was held for half a second it clicks the left button
// there: at once, unless it came down since the last frame, when the click waits a frame so that the
// game has seen the pointer over what it clicks (clicks act on the last frame's highlights). Only the
// first finger counts; a second one is ignored.
void SdlPlatform::Impl::readFinger(const SDL_TouchFingerEvent& e) {
    if (e.type == SDL_FINGERDOWN && finger.active) return;
    if (e.type != SDL_FINGERDOWN && (!finger.active || e.fingerId != finger.finger)) return;
    int ww = kGameWidth, wh = kGameHeight;
    if (window) SDL_GetWindowSize(window, &ww, &wh);
    mapMouse(int(e.x * float(ww)), int(e.y * float(wh)));
    if (e.type == SDL_FINGERDOWN) {
        finger = FingerPress{true, e.fingerId, wallMicros(), mouseX, mouseY, inputFrames};
        return;
    }
    if (std::abs(mouseX - finger.downX) > FingerPress::kStillPixels ||
        std::abs(mouseY - finger.downY) > FingerPress::kStillPixels)
        finger.moved = true;
    if (e.type != SDL_FINGERUP) return;
    finger.active = false;
    if (finger.held) {
        rightButton.release();
    } else if (finger.downFrame == inputFrames) {
        finger.tapPending = true;
    } else {
        leftButton.press();
        leftButton.release();
    }
}

// Before the buttons are read: a tap waiting for its frame clicks, and a finger held still for half a
// second presses the right button until it is lifted.
void SdlPlatform::Impl::holdFinger() {
    if (finger.tapPending && inputFrames > finger.downFrame) {
        finger.tapPending = false;
        leftButton.press();
        leftButton.release();
    }
    if (finger.active && !finger.held && !finger.moved &&
        wallMicros() - finger.downMicros >= FingerPress::kHoldMicros) {
        finger.held = true;
        rightButton.press();
    }
}

int SdlPlatform::PumpMessages() {
    Impl& m = *impl_;
    if (!m.initialised) return m.closed ? 1 : 0;
    m.pump(true);
    return m.closed ? 1 : 0;
}

// A key is down when the keyboard holds it or a pad button that stands for it is held.
int SdlPlatform::IsKeyDown(int keyCode) {
    Impl& m = *impl_;
    if (padHoldsKey(m.pad.input.buttons, keyCode)) return 1;
    if (m.options.scriptedInput) return keyCode >= 0 && keyCode < 256 && m.scriptedKeys[keyCode] ? 1 : 0;
    const int k = latchIndexOfKey(keyCode);
    return k >= 0 && m.keys[k].seen ? 1 : 0;
}

int SdlPlatform::GetMouseButtons() {
    return impl_->buttons | padMouseButtons(impl_->pad.input.buttons);
}

// The pad's pointer while it has it, else the mouse.
void SdlPlatform::GetMousePosition(int& x, int& y) {
    const Impl& m = *impl_;
    if (m.pad.pointer.shown()) {
        x = m.pad.pointer.x();
        y = m.pad.pointer.y();
        return;
    }
    x = m.pressShown ? m.pressX : m.mouseX;
    y = m.pressShown ? m.pressY : m.mouseY;
}

void SdlPlatform::setScriptedMouse(int x, int y, int buttons) {
    impl_->mouseX = std::clamp(x, 0, kGameWidth - 1);
    impl_->mouseY = std::clamp(y, 0, kGameHeight - 1);
    impl_->pad.pointer.hide();
    setScriptedButtons(buttons);
}

void SdlPlatform::setScriptedButtons(int buttons) {
    impl_->buttons = buttons & (kMouseLeft | kMouseRight);
}

void SdlPlatform::setScriptedKey(int keyCode, bool down) {
    if (keyCode >= 0 && keyCode < 256) impl_->scriptedKeys[keyCode] = down;
    impl_->updateScale();
}

} // namespace lcq
