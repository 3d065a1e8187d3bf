// The SDL platform on the desktop (Linux, Windows): a resizable window whose picture is smoothed as it
// scales, full screen by SDL, presents held back by the display's refresh, the system's own sleep.
#include "platform/sdl_platform_impl.h"

#include <thread>

namespace lcq {

const SdlSystem kSdlSystem = {
    "dummy",                                         // headlessAudioDriver
    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, // windowFlags
    SDL_ScaleModeLinear,                             // frameScaleMode
    true,                                            // screenshotsOnF12
    false,                                           // soundWaitsEndInTime
};

bool touchGesturesByDefault() {
    return false;
}

void SdlPlatform::Impl::toggleFullScreen() {
    if (!window) return;
    const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// The renderer's present waits for the display's refresh.
void SdlPlatform::Impl::frameShown() {}

void SdlPlatform::Impl::sleepFor(std::int64_t micros) {
    std::this_thread::sleep_for(std::chrono::microseconds(micros));
}

} // namespace lcq
