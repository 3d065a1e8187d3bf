// The SDL platform's input: the window's events read into latched buttons and keys (a quick tap
// still shows for one frame), the mouse mapped from the scaled window to game pixels, the keys the
// platform handles itself (Alt+Enter, F12), and the scripted input of the replay driver.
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
    windowToGame(wx, wy, ww, wh, mouseX, mouseY);
}

bool SdlPlatform::Impl::fastForwardHeld() const {
    if (options.scriptedInput) return scriptedKeys[kKeySpace];
    return keys[latchIndexOfKey(kKeySpace)].down;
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
            if (l && e.type == SDL_MOUSEBUTTONDOWN) l->press();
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
            if (k < 0 || options.scriptedInput || e.key.repeat) break;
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
            }
            break;
        default:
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
    }
    if (frame) ++inputFrames;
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

int SdlPlatform::IsKeyDown(int keyCode) {
    Impl& m = *impl_;
    if (m.options.scriptedInput) return keyCode >= 0 && keyCode < 256 && m.scriptedKeys[keyCode] ? 1 : 0;
    const int k = latchIndexOfKey(keyCode);
    return k >= 0 && m.keys[k].seen ? 1 : 0;
}

int SdlPlatform::GetMouseButtons() {
    return impl_->buttons;
}

void SdlPlatform::GetMousePosition(int& x, int& y) {
    x = impl_->mouseX;
    y = impl_->mouseY;
}

void SdlPlatform::setScriptedMouse(int x, int y, int buttons) {
    impl_->mouseX = std::clamp(x, 0, kGameWidth - 1);
    impl_->mouseY = std::clamp(y, 0, kGameHeight - 1);
    impl_->buttons = buttons & (kMouseLeft | kMouseRight);
}

void SdlPlatform::setScriptedKey(int keyCode, bool down) {
    if (keyCode >= 0 && keyCode < 256) impl_->scriptedKeys[keyCode] = down;
    impl_->updateScale();
}

} // namespace lcq
