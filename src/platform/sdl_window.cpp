// The SDL platform's window: start and shutdown (finding the display, the window's class and icon), the
// 768x480 picture scaled into a resizable window (or drawn off-screen when headless), full screen,
// presenting a frame and screenshots.
#include "platform/letterbox.h"
#include "platform/sdl_platform_impl.h"
#include "platform/startup_checks.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

namespace lcq {

SdlPlatform::SdlPlatform(SdlPlatformOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    int& speed = impl_->options.speed;
    if (speed != 1 && speed != 2 && speed != 4) speed = 0;
    impl_->mouseX = impl_->mouseY = 0;
    impl_->updateScale();
}

SdlPlatform::~SdlPlatform() {
    ShutdownPlatform();
}

void SdlPlatform::SetWindowCaption(std::string_view utf8) {
    impl_->caption = std::string(utf8);
    if (impl_->window) SDL_SetWindowTitle(impl_->window, impl_->caption.c_str());
}

// The game asks for 768x480 in a window; the picture is always 768x480 and scales with the window.
void SdlPlatform::SetScreenMode(int, int, int, int) {}
void SdlPlatform::SetWindowedMode(bool) {}

namespace {

// The desktop entry's StartupWMClass and the installed game's id.
constexpr char kWindowClass[] = "org.luminouscardquest.LuminousCardQuest";

// The window's icon from a PNG file; a file that is missing leaves the system's own (on Windows, the
// icon lcq.exe carries).
void setWindowIcon(SDL_Window* window, const std::string& file) {
    if (file.empty()) return;
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

bool showsWindows(const char* requestedDriver) {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && !refusesVideoDriver(driver, requestedDriver);
}

// Starts SDL's video on a driver that shows the window. SDL's own choice comes first; when it falls
// through to a driver that shows nothing while the environment names a display, that display's driver
// is asked for by name again after short waits, so that a display that turned one connection away is
// still found. A driver the player named (SDL_VIDEODRIVER) is taken as it is. False when video did
// not start at all (SDL's error says why); true with a refused driver when no display opened.
bool startVideo(const char* requestedDriver) {
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (requestedDriver && *requestedDriver) return started;
    if (started && showsWindows(requestedDriver)) return true;
    const std::string drivers = displayDriversToRetry(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    if (drivers.empty()) return started;
    const std::string sdlChoice = started ? SDL_GetCurrentVideoDriver() : SDL_GetError();
    int attempts = 1;
    for (const int wait : kDisplayRetryMillis) {
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_Delay(Uint32(wait));
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
        const bool again = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        ++attempts;
        if (again) {
            std::fprintf(stderr, "lcq: the display opened on attempt %d (SDL first chose %s)\n", attempts,
                         sdlChoice.c_str());
            return true;
        }
    }
    // As SDL left it without the display: its fallback, which the caller refuses.
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

} // namespace

bool SdlPlatform::displayOpens() {
    const char* requestedDriver = std::getenv("SDL_VIDEODRIVER");
    if (!startVideo(requestedDriver)) {
        SDL_Quit();
        return false;
    }
    bool opens = showsWindows(requestedDriver);
    if (opens) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
        opens = window != nullptr;
        if (window) SDL_DestroyWindow(window);
    }
    SDL_Quit();
    return opens;
}

int SdlPlatform::InitPlatform() {
    Impl& m = *impl_;
    if (m.initialised) return 0;
    // Freed big picture buffers stay with the process: fresh pages are slow to fault in, and every
    // scene entry frees and loads several full-screen pictures.
    os::keepFreedMemory();
    const char* requestedDriver = std::getenv("SDL_VIDEODRIVER");
    if (m.options.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (const char* audio = kSdlSystem.headlessAudioDriver) {
            SDL_SetHint(SDL_HINT_AUDIODRIVER, audio);
            SDL_setenv("SDL_AUDIODRIVER", audio, 1);
        }
    }
    // The platform reads the fingers itself; SDL's mouse from the first finger would click at once.
    if (m.options.touchGestures) SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Stretched sprites are drawn nearest-neighbour, as the game's pictures are pixel art; only the
    // finished 768x480 picture is smoothed when the window scales it.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    // On Windows the window is sized in the desktop's scaled units, as the manifest declares the game
    // aware of the display's scale: the picture stays as large as the desktop's other windows, and sharp.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "1");
    // The window's class (X11) and application id (Wayland), which the desktop entry names
    // (StartupWMClass), so that the desktop shows the game's name and icon for the window. SDL reads
    // them from the environment; one the player set is kept.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", kWindowClass, 0);
    if (SDL_Init(SDL_INIT_EVENTS) != 0 || !startVideo(m.options.headless ? "dummy" : requestedDriver)) {
        std::fprintf(stderr, "lcq: cannot start the display: %s\n", SDL_GetError());
        SDL_Quit();
        return -1;
    }
    m.sdlStarted = true;
    // Without a display SDL falls back to a driver that shows nothing, and the game would run unseen.
    if (!m.options.headless && !showsWindows(requestedDriver)) {
        std::fprintf(stderr, "%s\n", m.options.noDisplayMessage.c_str());
        ShutdownPlatform();
        return -1;
    }
    if (!m.options.headless) os::endOnHangUp();
    if (m.options.headless && !m.options.drawing) {
        // Logic only: no surface, renderer or fonts.
    } else if (m.options.headless) {
        m.offscreen =
            SDL_CreateRGBSurfaceWithFormat(0, kGameWidth, kGameHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        m.renderer = m.offscreen ? SDL_CreateSoftwareRenderer(m.offscreen) : nullptr;
    } else {
        m.window = SDL_CreateWindow(m.caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    kGameWidth, kGameHeight, kSdlSystem.windowFlags);
        if (m.window) {
            setWindowIcon(m.window, m.options.windowIcon);
            m.renderer = SDL_CreateRenderer(m.window, -1,
                                            SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                SDL_RENDERER_TARGETTEXTURE);
            if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
            if (m.renderer)
                m.frame = SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                            kGameWidth, kGameHeight);
            if (m.frame) {
                SDL_SetTextureScaleMode(m.frame, kSdlSystem.frameScaleMode);
                SDL_SetRenderTarget(m.renderer, m.frame);
            }
        }
    }
    const bool drawing = m.options.drawing || !m.options.headless;
    if (drawing && (!m.renderer || (!m.options.headless && !m.frame))) {
        std::fprintf(stderr, "lcq: cannot create the game window: %s\n", SDL_GetError());
        ShutdownPlatform();
        return -1;
    }
    if (drawing && !m.openFonts()) {
        ShutdownPlatform();
        return -1;
    }
    m.openAudio();
    startPads(m);
    m.seedRandom();
    if (!m.options.scriptedInput) {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        m.mapMouse(x, y);
    }
    m.initialised = true;
    return 0;
}

void SdlPlatform::ShutdownPlatform() {
    Impl& m = *impl_;
    stopPads(m);
    m.closeFonts();
    m.releaseImages();
    m.closeAudio();
    if (m.frame) SDL_DestroyTexture(m.frame);
    if (m.renderer) SDL_DestroyRenderer(m.renderer);
    if (m.offscreen) SDL_FreeSurface(m.offscreen);
    if (m.window) SDL_DestroyWindow(m.window);
    m.frame = nullptr;
    m.renderer = nullptr;
    m.offscreen = nullptr;
    m.window = nullptr;
    if (m.sdlStarted) SDL_Quit();
    m.sdlStarted = false;
    m.initialised = false;
}

void SdlPlatform::ClearScreen() {
    Impl& m = *impl_;
    if (!m.renderer) return;
    m.clear();
}

void SdlPlatform::FlipScreen() {
    Impl& m = *impl_;
    if (!m.renderer) {
        movePadPointer(m);
        if (m.options.virtualClock) m.advanceVirtual(16667); // a logic-only frame takes its time too
        return;
    }
    ++m.frames;
    // The pad's pointer where the game saw it this frame, then on to where the pad takes it next.
    drawPadPointer(m);
    movePadPointer(m);
    if (m.screenshotRequested) {
        m.screenshotRequested = false;
        m.saveF12Screenshot();
    }
    // At a faster pace only every scale-th frame is shown: a display's refresh holds back each
    // present, and the frames between are the game's steps, not pictures anyone could see.
    if (m.window && ++m.framesSincePresent < m.scale) {
        // not shown
    } else if (m.window) {
        m.framesSincePresent = 0;
        SDL_SetRenderTarget(m.renderer, nullptr);
        SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
        SDL_RenderClear(m.renderer);
        const SDL_Rect dst = m.letterbox();
        SDL_RenderCopy(m.renderer, m.frame, nullptr, &dst);
        SDL_RenderPresent(m.renderer);
        SDL_SetRenderTarget(m.renderer, m.frame);
        m.frameShown();
    } else if (!m.keepsSteps()) {
        SDL_RenderPresent(m.renderer);
    }
    if (m.options.virtualClock) m.advanceVirtual(16667);
}

void SdlPlatform::requestClose() {
    impl_->closed = true;
}

bool SdlPlatform::saveScreenshot(const std::string& pngFile) {
    SDL_Surface* shot = impl_->readFrame();
    if (!shot) return false;
    const bool ok = IMG_SavePNG(shot, pngFile.c_str()) == 0;
    SDL_FreeSurface(shot);
    return ok;
}

SDL_Rect SdlPlatform::Impl::letterbox() const {
    int ow = kGameWidth, oh = kGameHeight;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    const PictureRect r = letterboxRect(ow, oh);
    return SDL_Rect{r.x, r.y, r.width, r.height};
}

SDL_Surface* SdlPlatform::Impl::readFrame() {
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, kGameWidth, kGameHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return nullptr;
    if (offscreen) {
        drawKeptSteps();
        SDL_BlitSurface(offscreen, nullptr, shot, nullptr);
    } else if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) !=
               0) {
        SDL_FreeSurface(shot);
        return nullptr;
    }
    return shot;
}

void SdlPlatform::Impl::saveF12Screenshot() {
    SDL_Surface* shot = readFrame();
    if (!shot) return;
    std::error_code ec;
    std::filesystem::create_directories(options.screenshotDir, ec);
    const std::time_t t = std::time(nullptr);
    const std::tm tm = os::localTime(t);
    char name[64];
    std::strftime(name, sizeof name, "lcq-%Y%m%d-%H%M%S", &tm);
    std::string file = options.screenshotDir + "/" + name + ".png";
    // A name taken by anything, a link pointing nowhere included, is passed over, so that a screenshot
    // is not written through a link standing at its name.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(file, ec)); ++n)
        file = options.screenshotDir + "/" + name + "-" + std::to_string(n) + ".png";
    if (IMG_SavePNG(shot, file.c_str()) != 0)
        std::fprintf(stderr, "lcq: could not save screenshot %s: %s\n", file.c_str(), IMG_GetError());
    SDL_FreeSurface(shot);
}

} // namespace lcq
