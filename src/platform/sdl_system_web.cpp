// The SDL platform in the browser. The page (packaging/web/page.js) shows the canvas shrunk to fit the
// window; the game draws the 768x480 picture into it at a whole multiple the page asks for, each pixel
// a square block, so the picture stays crisp at any size. The game's loop runs as on the desktop:
// each shown frame, each wait and each sleep hands the browser its turn (Emscripten's Asyncify keeps
// the game's place meanwhile), and frames are shown with the browser's display frames, at most 60 a
// second whatever the display's rate.
#include "platform/sdl_platform_impl.h"

#include <emscripten.h>

namespace lcq {

const SdlSystem kSdlSystem = {
    nullptr,              // headlessAudioDriver: the browser's (silent under node)
    0,                    // windowFlags: the page sizes the canvas
    SDL_ScaleModeNearest, // frameScaleMode: a whole multiple, shrunk by the page
    false,                // screenshotsOnF12: F12 is the browser's own key, and the storage is the saves'
    true,                 // soundWaitsEndInTime
};

bool touchGesturesByDefault() {
    return true;
}

namespace {

constexpr double kFrameMillis = 1000.0 / 60.0;

// Resolves on the browser's first display frame at or after `due` (the page's clock, in ms), less a
// little for the display's own jitter.
EM_ASYNC_JS(void, waitForDisplayFrame, (double due), {
    await new Promise(function(resolve) {
        function look() {
            if (performance.now() + 2 >= due)
                resolve();
            else
                requestAnimationFrame(look);
        }
        requestAnimationFrame(look);
    });
});

// The multiple of 768x480 the page wants the canvas at: enough for the screen pixels it covers.
int wantedPictureScale() {
    return EM_ASM_INT({ return Module.lcqPictureScale ? Module.lcqPictureScale() : 1; });
}

double pageClock() {
    return EM_ASM_DOUBLE({ return performance.now(); });
}

} // namespace

void SdlPlatform::Impl::toggleFullScreen() {
    EM_ASM({
        if (Module.lcqToggleFullScreen) Module.lcqToggleFullScreen();
    });
}

void SdlPlatform::Impl::frameShown() {
    if (!window) return; // under node: nothing to show
    const int wanted = wantedPictureScale();
    if (wanted != pictureScale && wanted >= 1 && wanted <= 4) {
        pictureScale = wanted;
        SDL_SetWindowSize(window, kGameWidth * wanted, kGameHeight * wanted);
    }
    // A frame is due every 60th of a second; one that comes late (the tab was hidden, the machine
    // busy) starts the count again rather than hurrying to catch up.
    const double now = pageClock();
    if (nextFrameDue < now - 4 * kFrameMillis) nextFrameDue = now;
    waitForDisplayFrame(nextFrameDue);
    nextFrameDue += kFrameMillis;
}

void SdlPlatform::Impl::sleepFor(std::int64_t micros) {
    emscripten_sleep(unsigned(micros / 1000));
}

} // namespace lcq
