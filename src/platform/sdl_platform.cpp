#include "platform/sdl_platform.h"

#include "platform/game_path.h"
#include "platform/letterbox.h"
#include "platform/startup_checks.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <numbers>
#include <random>
#include <thread>
#include <unordered_map>

namespace lcq {

namespace {

constexpr int kGameWidth = 768;
constexpr int kGameHeight = 480;
constexpr int kFontPixels = 19; // a full-width character advances 19 pixels
constexpr int kEdgePixels = 1;
constexpr std::size_t kTextCacheLimit = 1024;
constexpr std::size_t kSoundLogLimit = 4096;
constexpr int kFileSlotChannel = 0; // PlaySoundFile's one shared slot

struct Image {
    bool live = false;
    SDL_Surface* surface = nullptr; // kept for the opaque texture made on demand
    SDL_Texture* keyed = nullptr;   // magenta transparent
    SDL_Texture* opaque = nullptr;  // magenta drawn as it is (backdrops)
    int width = 0, height = 0;
    std::string name;
};

struct Sound {
    Mix_Chunk* chunk = nullptr;
    std::string name;
};

struct CachedText {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::string text;
    Color colour = 0, edge = 0;
    int type = 0;
    std::uint64_t lastFrame = 0;
};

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

// A button or key as the game sees it, one state a frame. A press and release that both fall between
// two frames (a quick tap on a touchpad) still shows as held for one frame and released on the next,
// as a slow click does.
struct Latch {
    bool down = false;     // the device's state after the events read so far
    bool pressed = false;  // went down since the last frame
    bool released = false; // went up since the last frame
    bool seen = false;     // what the game reads this frame

    void press() { down = pressed = true; }
    void release() {
        if (!down) return;
        down = false;
        released = true;
    }
    // A new frame: a press not yet seen shows now, a release not yet seen shows now.
    void nextFrame() {
        seen = seen ? !released && down : pressed || down;
        pressed = released = false;
    }
    // During the game's waits clicks are not handed out: only a button still held counts afterwards.
    void settle() {
        seen = down;
        pressed = released = false;
    }
};

// The keys the platform reads, as indices of its latches.
constexpr int kLatchedKeys[] = {kKeyEsc, kKeyLeftShift, kKeyF1, kKeyF4, kKeyDelete, kKeySpace};

int latchIndexOfKey(int keyCode) {
    for (int i = 0; i < int(std::size(kLatchedKeys)); ++i)
        if (kLatchedKeys[i] == keyCode) return i;
    return -1;
}

int latchIndexOfScancode(SDL_Scancode sc) {
    for (int i = 0; i < int(std::size(kLatchedKeys)); ++i)
        if (scancodeOf(kLatchedKeys[i]) == sc) return i;
    return -1;
}

constexpr int kFastForwardScale = 4; // the pace while the fast-forward key is held

std::uint64_t hashText(std::string_view text, Color colour, Color edge, int type) {
    std::uint64_t h = 1469598103934665603ull;
    auto mixIn = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    for (unsigned char c : text)
        mixIn(c);
    mixIn(colour);
    mixIn(std::uint64_t(edge) << 1);
    mixIn(std::uint64_t(type) + 7);
    return h;
}

SDL_Color sdlColour(Color c) {
    return SDL_Color{Uint8(c >> 16), Uint8(c >> 8), Uint8(c), 255};
}

} // namespace

struct SdlPlatform::Impl {
    SdlPlatformOptions options;
    std::string caption = "Luminous Card Quest";
    bool initialised = false;
    bool sdlStarted = false;
    bool closed = false;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* offscreen = nullptr; // headless target
    SDL_Texture* frame = nullptr;     // windowed: the 768x480 picture, scaled into the window

    std::vector<Image> images;
    std::vector<Sound> sounds;
    std::unordered_map<std::uint64_t, CachedText> texts;
    TTF_Font* bodyFont = nullptr;
    TTF_Font* edgeFont = nullptr;
    int fontType = 1;
    Uint8 alpha = 255;
    bool blending = false;
    SDL_Color key{255, 0, 255, 255};

    bool audioOpen = false;
    Mix_Chunk* fileSlotChunk = nullptr;
    std::vector<StartedSound> started;
    std::vector<std::string> missingSounds; // sounds already named as missing

    std::int64_t virtualMicros = 0;
    std::chrono::steady_clock::time_point startTime = std::chrono::steady_clock::now();
    std::mt19937 random;
    bool fixedDate = false;
    LocalDateTime date;

    // The pace: game time (GetMillis, waits, frames) runs `scale` times as fast as the wall clock.
    int gameScale = 1; // the game's setting
    int scale = 1;     // in effect: the setting, options.speed, or the fast-forward key's pace
    std::int64_t gameMicrosAtRebase = 0, wallMicrosAtRebase = 0;
    std::int64_t virtualWallMicros = 0;
    int framesSincePresent = 0;

    int mouseX = 0, mouseY = 0, buttons = 0;
    std::array<bool, 256> scriptedKeys{};
    Latch leftButton, rightButton;
    std::array<Latch, std::size(kLatchedKeys)> keys{};
    bool screenshotRequested = false;
    std::uint64_t frames = 0;

    // ---- helpers ----
    Image* image(int handle) {
        if (handle < 0 || handle >= int(images.size()) || !images[handle].live) return nullptr;
        return &images[handle];
    }
    Sound* sound(int handle) {
        const int i = handle - kFirstSoundHandle;
        if (i < 0 || i >= int(sounds.size()) || !sounds[i].chunk) return nullptr;
        return &sounds[i];
    }
    void releaseImage(Image& img) {
        if (img.keyed) SDL_DestroyTexture(img.keyed);
        if (img.opaque) SDL_DestroyTexture(img.opaque);
        if (img.surface) SDL_FreeSurface(img.surface);
        img = Image{};
    }
    SDL_Texture* textureFor(Image& img, bool transparent) {
        if (transparent) return img.keyed;
        if (!img.opaque) {
            SDL_SetColorKey(img.surface, SDL_FALSE, 0);
            img.opaque = SDL_CreateTextureFromSurface(renderer, img.surface);
            SDL_SetColorKey(img.surface, SDL_TRUE, SDL_MapRGB(img.surface->format, key.r, key.g, key.b));
        }
        return img.opaque;
    }
    // Keyed pictures and texts always blend (their cut-outs are transparent); an opaque picture
    // blends only while an alpha is set, since blending a full-screen picture costs twice as much.
    void prepare(SDL_Texture* t, bool opaque = false) {
        SDL_SetTextureBlendMode(t, opaque && !blending ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(t, blending ? alpha : 255);
    }
    std::int64_t wallMicros() const {
        if (options.virtualClock) return virtualWallMicros;
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                     startTime)
            .count();
    }
    // The game's time; at the normal pace the wall clock itself.
    std::int64_t nowMicros() const {
        if (options.virtualClock) return virtualMicros;
        return gameMicrosAtRebase + (wallMicros() - wallMicrosAtRebase) * scale;
    }
    // Virtual time moves on by a span of the game's time.
    void advanceVirtual(std::int64_t micros) {
        virtualMicros += micros;
        virtualWallMicros += micros / scale;
    }
    bool fastForwardHeld() const {
        if (options.scriptedInput) return scriptedKeys[kKeySpace];
        return keys[latchIndexOfKey(kKeySpace)].down;
    }
    void updateScale() {
        int wanted = options.speed > 0 ? options.speed : gameScale;
        if (fastForwardHeld()) wanted = std::max(wanted, kFastForwardScale);
        if (wanted == scale) return;
        gameMicrosAtRebase = nowMicros();
        wallMicrosAtRebase = wallMicros();
        scale = wanted;
    }
    // Reads the window's events; `frame` starts the game's next frame of input, otherwise the game is
    // waiting and clicks are not handed out.
    void pump(bool frame);
    // The game waits for a sound to end; at a faster pace the wait ends after the sound's length in
    // the game's time and the sound plays on (its pitch is not changed).
    void waitForChannel(int channel, std::int64_t lengthMicros) {
        const std::int64_t end = nowMicros() + lengthMicros;
        while (Mix_Playing(channel) && !closed && (scale == 1 || nowMicros() < end)) {
            pump(false);
            SDL_Delay(5);
        }
    }
    // Each missing sound is named once, however often the game asks for it.
    void noteMissingSound(std::string_view path) {
        const std::string name(path);
        if (std::find(missingSounds.begin(), missingSounds.end(), name) != missingSounds.end()) return;
        missingSounds.push_back(name);
        std::fprintf(stderr, "lcq: sound file missing or unreadable: %s\n", name.c_str());
    }
    void logSound(std::string_view name, int playType) {
        if (!options.recordSounds) return;
        if (started.size() >= kSoundLogLimit) started.erase(started.begin());
        started.push_back({std::string(name), playType});
    }
    void mapMouse(int wx, int wy) {
        int ww = kGameWidth, wh = kGameHeight;
        if (window) SDL_GetWindowSize(window, &ww, &wh);
        windowToGame(wx, wy, ww, wh, mouseX, mouseY);
    }
    SDL_Rect letterbox() const {
        int ow = kGameWidth, oh = kGameHeight;
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        const PictureRect r = letterboxRect(ow, oh);
        return SDL_Rect{r.x, r.y, r.width, r.height};
    }
    void toggleFullScreen() {
        if (!window) return;
        const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    SDL_Surface* readFrame() {
        SDL_Surface* shot =
            SDL_CreateRGBSurfaceWithFormat(0, kGameWidth, kGameHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!shot) return nullptr;
        if (offscreen) {
            SDL_BlitSurface(offscreen, nullptr, shot, nullptr);
        } else if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                        shot->pitch) != 0) {
            SDL_FreeSurface(shot);
            return nullptr;
        }
        return shot;
    }
    void saveF12Screenshot() {
        SDL_Surface* shot = readFrame();
        if (!shot) return;
        std::error_code ec;
        std::filesystem::create_directories(options.screenshotDir, ec);
        const std::time_t t = std::time(nullptr);
        const std::tm tm = os::localTime(t);
        char name[64];
        std::strftime(name, sizeof name, "lcq-%Y%m%d-%H%M%S", &tm);
        std::string file = options.screenshotDir + "/" + name + ".png";
        for (int n = 2; std::filesystem::exists(file, ec); ++n)
            file = options.screenshotDir + "/" + name + "-" + std::to_string(n) + ".png";
        if (IMG_SavePNG(shot, file.c_str()) != 0)
            std::fprintf(stderr, "lcq: could not save screenshot %s: %s\n", file.c_str(), IMG_GetError());
        SDL_FreeSurface(shot);
    }
    CachedText* renderText(std::string_view text, Color colour, Color edge, int type);
};

CachedText* SdlPlatform::Impl::renderText(std::string_view text, Color colour, Color edge, int type) {
    const std::uint64_t h = hashText(text, colour, edge, type);
    auto it = texts.find(h);
    if (it != texts.end() && it->second.text == text && it->second.colour == colour &&
        it->second.edge == edge && it->second.type == type) {
        it->second.lastFrame = frames;
        return &it->second;
    }
    if (texts.size() >= kTextCacheLimit) {
        for (auto i = texts.begin(); i != texts.end();) {
            if (i->second.lastFrame + 2 < frames) {
                SDL_DestroyTexture(i->second.texture);
                i = texts.erase(i);
            } else {
                ++i;
            }
        }
    }
    const std::string s(text);
    SDL_Surface* body = TTF_RenderUTF8_Blended(bodyFont, s.c_str(), sdlColour(colour));
    if (!body) return nullptr;
    SDL_Surface* composed = body;
    if (type == 1) {
        SDL_Surface* outline = TTF_RenderUTF8_Blended(edgeFont, s.c_str(), sdlColour(edge));
        if (outline) {
            SDL_Rect at{kEdgePixels, kEdgePixels, body->w, body->h};
            SDL_SetSurfaceBlendMode(body, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(body, nullptr, outline, &at);
            SDL_FreeSurface(body);
            composed = outline;
        }
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, composed);
    CachedText entry;
    entry.texture = tex;
    entry.width = composed->w;
    entry.height = composed->h;
    entry.text = s;
    entry.colour = colour;
    entry.edge = edge;
    entry.type = type;
    entry.lastFrame = frames;
    SDL_FreeSurface(composed);
    if (!tex) return nullptr;
    if (it != texts.end()) {
        SDL_DestroyTexture(it->second.texture);
        it->second = std::move(entry);
        return &it->second;
    }
    return &texts.emplace(h, std::move(entry)).first->second;
}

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
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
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
                                    kGameWidth, kGameHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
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
                SDL_SetTextureScaleMode(m.frame, SDL_ScaleModeLinear);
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
    if (!drawing) {
        // No fonts to open.
    } else if (TTF_Init() != 0) {
        std::fprintf(stderr, "lcq: cannot start font rendering: %s\n", TTF_GetError());
        ShutdownPlatform();
        return -1;
    }
    if (drawing) {
        m.bodyFont = TTF_OpenFont(m.options.fontPath.c_str(), kFontPixels);
        m.edgeFont = TTF_OpenFont(m.options.fontPath.c_str(), kFontPixels);
        if (!m.bodyFont || !m.edgeFont) {
            std::fprintf(stderr, "lcq: %s\n", fontProblem(m.options.fontPath).c_str());
            ShutdownPlatform();
            return -1;
        }
        TTF_SetFontOutline(m.edgeFont, kEdgePixels);
        TTF_SetFontHinting(m.bodyFont, TTF_HINTING_LIGHT);
        TTF_SetFontHinting(m.edgeFont, TTF_HINTING_LIGHT);
    }

    // No sound device means silent play, not a failure.
    if (m.options.sound && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
        m.audioOpen = true;
        Mix_AllocateChannels(24);
        Mix_ReserveChannels(1);
    } else {
        std::fprintf(stderr, "lcq: no sound device, playing silently (%s)\n", SDL_GetError());
    }
    if (m.options.seeded)
        m.random.seed(m.options.seed);
    else
        m.random.seed(std::uint32_t(std::chrono::system_clock::now().time_since_epoch().count()));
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
    for (auto& [h, t] : m.texts)
        SDL_DestroyTexture(t.texture);
    m.texts.clear();
    for (Image& img : m.images)
        m.releaseImage(img);
    m.images.clear();
    if (m.audioOpen) {
        Mix_HaltChannel(-1);
        for (Sound& s : m.sounds)
            if (s.chunk) Mix_FreeChunk(s.chunk);
        if (m.fileSlotChunk) Mix_FreeChunk(m.fileSlotChunk);
        m.fileSlotChunk = nullptr;
        Mix_CloseAudio();
        m.audioOpen = false;
    }
    m.sounds.clear();
    if (m.bodyFont) TTF_CloseFont(m.bodyFont);
    if (m.edgeFont) TTF_CloseFont(m.edgeFont);
    m.bodyFont = m.edgeFont = nullptr;
    if (TTF_WasInit()) TTF_Quit();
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
                if (e.key.keysym.sym == SDLK_F12) screenshotRequested = true;
            }
            const int k = latchIndexOfScancode(e.key.keysym.scancode);
            if (k < 0 || options.scriptedInput || e.key.repeat) break;
            if (e.type == SDL_KEYDOWN)
                keys[k].press();
            else
                keys[k].release();
            break;
        }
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
        for (Latch* l : {&leftButton, &rightButton})
            frame ? l->nextFrame() : l->settle();
        for (Latch& l : keys)
            frame ? l.nextFrame() : l.settle();
        buttons = (leftButton.seen ? kMouseLeft : 0) | (rightButton.seen ? kMouseRight : 0);
    }
    updateScale();
}

int SdlPlatform::PumpMessages() {
    Impl& m = *impl_;
    if (!m.initialised) return m.closed ? 1 : 0;
    m.pump(true);
    return m.closed ? 1 : 0;
}

void SdlPlatform::ClearScreen() {
    Impl& m = *impl_;
    if (!m.renderer) return;
    SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
    SDL_RenderClear(m.renderer);
}

void SdlPlatform::FlipScreen() {
    Impl& m = *impl_;
    if (!m.renderer) {
        if (m.options.virtualClock) m.advanceVirtual(16667); // a logic-only frame takes its time too
        return;
    }
    ++m.frames;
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
    } else {
        SDL_RenderPresent(m.renderer);
    }
    if (m.options.virtualClock) m.advanceVirtual(16667);
}

void SdlPlatform::SetColorKey(int r, int g, int b) {
    impl_->key = SDL_Color{Uint8(r), Uint8(g), Uint8(b), 255};
}

namespace {

// Without drawing a picture is only checked: a bitmap's signature and a sane size in its header.
bool readBitmapHeader(SDL_RWops* f, int& width, int& height) {
    unsigned char h[26] = {};
    const bool read = SDL_RWread(f, h, 1, sizeof h) == sizeof h;
    if (!read || h[0] != 'B' || h[1] != 'M') return false;
    auto le32 = [&h](int at) {
        return std::int32_t(h[at] | h[at + 1] << 8 | h[at + 2] << 16 | h[at + 3] << 24);
    };
    width = le32(18);
    height = std::abs(le32(22));
    return width > 0 && width <= 16384 && height > 0 && height <= 16384;
}

// Decodes a bitmap from `source` (closed here) into a new image handle; -1 when it is not one.
int loadImageFrom(SdlPlatform::Impl& m, std::string_view name, SDL_RWops* source) {
    if (!source) return -1;
    Image img;
    img.live = true;
    img.name = std::string(name);
    if (m.renderer) {
        SDL_Surface* loaded = SDL_LoadBMP_RW(source, 1);
        if (!loaded) return -1;
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
        SDL_FreeSurface(loaded);
        if (!surface) return -1;
        SDL_SetColorKey(surface, SDL_TRUE, SDL_MapRGB(surface->format, m.key.r, m.key.g, m.key.b));
        img.surface = surface;
        img.keyed = SDL_CreateTextureFromSurface(m.renderer, surface);
        img.width = surface->w;
        img.height = surface->h;
        if (!img.keyed) {
            SDL_FreeSurface(surface);
            return -1;
        }
    } else {
        const bool read =
            m.initialised && !m.options.drawing && readBitmapHeader(source, img.width, img.height);
        SDL_RWclose(source);
        if (!read) return -1;
    }
    for (std::size_t i = 0; i < m.images.size(); ++i) {
        if (!m.images[i].live) {
            m.images[i] = std::move(img);
            return int(i);
        }
    }
    m.images.push_back(std::move(img));
    return int(m.images.size() - 1);
}

} // namespace

int SdlPlatform::LoadImage(std::string_view path) {
    return loadImageFrom(*impl_, path, SDL_RWFromFile(utf8Path(resolveAssetPath(path)).c_str(), "rb"));
}

int SdlPlatform::LoadImageFromMemory(std::string_view name, const unsigned char* bytes, std::size_t size) {
    const int length = int(std::min<std::size_t>(size, INT_MAX));
    return loadImageFrom(*impl_, name, SDL_RWFromConstMem(bytes, length));
}

void SdlPlatform::DeleteAllImages() {
    for (Image& img : impl_->images)
        impl_->releaseImage(img);
}

void SdlPlatform::DrawImageRect(int x, int y, int srcX, int srcY, int w, int h, int handle, bool transparent,
                                bool mirror) {
    Impl& m = *impl_;
    if (!m.renderer) return;
    Image* img = m.image(handle);
    if (!img || w <= 0 || h <= 0) return;
    SDL_Texture* t = m.textureFor(*img, transparent);
    if (!t) return;
    m.prepare(t, !transparent);
    const SDL_Rect src{srcX, srcY, w, h}, dst{x, y, w, h};
    // The software renderer takes its slow rotating path for any RenderCopyEx, so plain copies use
    // RenderCopy.
    if (mirror)
        SDL_RenderCopyEx(m.renderer, t, &src, &dst, 0, nullptr, SDL_FLIP_HORIZONTAL);
    else
        SDL_RenderCopy(m.renderer, t, &src, &dst);
}

void SdlPlatform::DrawImageStretched(int x1, int y1, int x2, int y2, int handle, bool transparent) {
    Impl& m = *impl_;
    if (!m.renderer) return;
    Image* img = m.image(handle);
    if (!img || x2 <= x1 || y2 <= y1) return;
    SDL_Texture* t = m.textureFor(*img, transparent);
    if (!t) return;
    m.prepare(t, !transparent);
    const SDL_Rect dst{x1, y1, x2 - x1, y2 - y1};
    SDL_RenderCopy(m.renderer, t, nullptr, &dst);
}

void SdlPlatform::DrawImageRotated(int cx, int cy, double scale, float angleRadians, int handle,
                                   bool transparent, bool mirror) {
    Impl& m = *impl_;
    if (!m.renderer) return;
    Image* img = m.image(handle);
    if (!img) return;
    SDL_Texture* t = m.textureFor(*img, transparent);
    if (!t) return;
    m.prepare(t);
    const int w = int(img->width * scale), h = int(img->height * scale);
    const SDL_FRect dst{float(cx) - w / 2.0f, float(cy) - h / 2.0f, float(w), float(h)};
    SDL_RenderCopyExF(m.renderer, t, nullptr, &dst, double(angleRadians) * 180.0 / std::numbers::pi, nullptr,
                      mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlPlatform::DrawBox(int x1, int y1, int x2, int y2, Color colour, bool filled) {
    Impl& m = *impl_;
    if (!m.renderer || x2 <= x1 || y2 <= y1) return;
    SDL_SetRenderDrawBlendMode(m.renderer, m.blending ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m.renderer, Uint8(colour >> 16), Uint8(colour >> 8), Uint8(colour),
                           m.blending ? m.alpha : 255);
    const SDL_Rect r{x1, y1, x2 - x1, y2 - y1};
    if (filled)
        SDL_RenderFillRect(m.renderer, &r);
    else
        SDL_RenderDrawRect(m.renderer, &r);
}

void SdlPlatform::SetBlendMode(int mode, int alpha) {
    impl_->blending = mode == kBlendAlpha;
    impl_->alpha = Uint8(std::clamp(alpha, 0, 255));
}

void SdlPlatform::SetFontType(int type) {
    impl_->fontType = type == 1 ? 1 : 0;
}

void SdlPlatform::DrawText(int x, int y, std::string_view utf8, Color colour, Color edge) {
    Impl& m = *impl_;
    if (!m.renderer || utf8.empty()) return;
    CachedText* t = m.renderText(utf8, colour, edge, m.fontType);
    if (!t) return;
    m.prepare(t->texture);
    const int shift = m.fontType == 1 ? kEdgePixels : 0;
    const SDL_Rect dst{x - shift, y - shift, t->width, t->height};
    SDL_RenderCopy(m.renderer, t->texture, nullptr, &dst);
}

int SdlPlatform::LoadSound(std::string_view path, int, int) {
    Impl& m = *impl_;
    if (!m.audioOpen) return -1;
    const std::filesystem::path file = resolveAssetPath(path);
    Mix_Chunk* chunk = Mix_LoadWAV(utf8Path(file).c_str());
    if (!chunk) {
        m.noteMissingSound(path);
        return -1;
    }
    Sound s{chunk, std::string(path)};
    for (std::size_t i = 0; i < m.sounds.size(); ++i) {
        if (!m.sounds[i].chunk) {
            m.sounds[i] = std::move(s);
            return kFirstSoundHandle + int(i);
        }
    }
    m.sounds.push_back(std::move(s));
    return kFirstSoundHandle + int(m.sounds.size() - 1);
}

void SdlPlatform::PlaySound(int handle, int playType, bool) {
    Impl& m = *impl_;
    Sound* s = m.sound(handle);
    if (!s) return;
    m.logSound(s->name, playType);
    const int channel = Mix_PlayChannel(-1, s->chunk, playType == kPlayLoop ? -1 : 0);
    if (channel < 0 || playType != kPlayWait) return;
    const std::int64_t length = std::int64_t(s->chunk->alen) * 1000000 / (44100 * 4);
    if (m.options.virtualClock) {
        m.advanceVirtual(length);
        Mix_HaltChannel(channel);
        return;
    }
    m.waitForChannel(channel, length);
}

void SdlPlatform::PlaySoundFile(std::string_view path, int playType) {
    Impl& m = *impl_;
    m.logSound(path, playType);
    if (!m.audioOpen) return;
    Mix_HaltChannel(kFileSlotChannel);
    if (m.fileSlotChunk) Mix_FreeChunk(m.fileSlotChunk);
    m.fileSlotChunk = Mix_LoadWAV(utf8Path(resolveAssetPath(path)).c_str());
    if (!m.fileSlotChunk) {
        m.noteMissingSound(path);
        return;
    }
    if (Mix_PlayChannel(kFileSlotChannel, m.fileSlotChunk, playType == kPlayLoop ? -1 : 0) < 0) return;
    if (playType != kPlayWait) return;
    const std::int64_t length = std::int64_t(m.fileSlotChunk->alen) * 1000000 / (44100 * 4);
    if (m.options.virtualClock) {
        m.advanceVirtual(length);
        Mix_HaltChannel(kFileSlotChannel);
        return;
    }
    m.waitForChannel(kFileSlotChannel, length);
}

void SdlPlatform::StopSound(int handle) {
    Impl& m = *impl_;
    Sound* s = m.sound(handle);
    if (!s) return;
    const int channels = Mix_AllocateChannels(-1);
    for (int c = 0; c < channels; ++c)
        if (Mix_Playing(c) && Mix_GetChunk(c) == s->chunk) Mix_HaltChannel(c);
}

void SdlPlatform::SetSoundVolume(int volume, int handle) {
    Sound* s = impl_->sound(handle);
    if (s) Mix_VolumeChunk(s->chunk, std::clamp(volume, 0, 255) * MIX_MAX_VOLUME / 255);
}

void SdlPlatform::DeleteHandle(int handle) {
    Impl& m = *impl_;
    if (handle >= kFirstSoundHandle) {
        Sound* s = m.sound(handle);
        if (!s) return;
        StopSound(handle);
        Mix_FreeChunk(s->chunk);
        *s = Sound{};
        return;
    }
    if (handle >= 0 && handle < int(m.images.size())) m.releaseImage(m.images[handle]);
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

std::int64_t SdlPlatform::GetMillis() {
    return impl_->nowMicros() / 1000;
}

void SdlPlatform::WaitMillis(int ms) {
    Impl& m = *impl_;
    if (ms <= 0) return;
    if (m.options.virtualClock) {
        m.advanceVirtual(std::int64_t(ms) * 1000);
        return;
    }
    // Keep the window alive while the game waits: events are read but clicks are not handed out. The
    // wait is in the game's time, so the fast-forward key shortens a wait already under way.
    const std::int64_t end = m.nowMicros() + std::int64_t(ms) * 1000;
    while (!m.closed) {
        m.pump(false);
        const std::int64_t left = end - m.nowMicros();
        if (left <= 0) break;
        SDL_Delay(Uint32(std::min<std::int64_t>(left / m.scale / 1000 + 1, 10)));
    }
}

void SdlPlatform::SleepMillis(int ms) {
    Impl& m = *impl_;
    if (ms <= 0) return;
    if (m.options.virtualClock)
        m.advanceVirtual(std::int64_t(ms) * 1000);
    else
        std::this_thread::sleep_for(std::chrono::microseconds(std::int64_t(ms) * 1000 / m.scale));
}

int SdlPlatform::GetRandom(int n) {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n)(impl_->random);
}

LocalDateTime SdlPlatform::GetLocalDateTime() {
    if (impl_->fixedDate) return impl_->date;
    const std::time_t t = std::time(nullptr);
    const std::tm tm = os::localTime(t);
    return LocalDateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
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

void SdlPlatform::SetTimeScale(int scale) {
    impl_->gameScale = scale == 2 || scale == 4 ? scale : 1;
    impl_->updateScale();
}

int SdlPlatform::timeScale() const {
    return impl_->scale;
}

std::int64_t SdlPlatform::wallMillis() {
    return impl_->wallMicros() / 1000;
}

void SdlPlatform::reseed(std::uint32_t seed) {
    impl_->random.seed(seed);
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

std::string SdlPlatform::imageName(int handle) const {
    Image* img = impl_->image(handle);
    return img ? img->name : std::string();
}

bool SdlPlatform::hasImage(int handle) const {
    return impl_->image(handle) != nullptr;
}

std::string SdlPlatform::soundName(int handle) const {
    Sound* s = impl_->sound(handle);
    return s ? s->name : std::string();
}

std::vector<StartedSound> SdlPlatform::takeStartedSounds() {
    std::vector<StartedSound> out;
    out.swap(impl_->started);
    return out;
}

bool SdlPlatform::soundAvailable() const {
    return impl_->audioOpen;
}

std::size_t SdlPlatform::cachedTexts() const {
    return impl_->texts.size();
}

void SdlPlatform::setFixedDateTime(const LocalDateTime& when) {
    impl_->fixedDate = true;
    impl_->date = when;
}

} // namespace lcq
