// The busiest battle frame through the game's own code, against the same draw list issued as raw SDL
// calls in the same run, and the battle's entry with all of its pictures. Uses the generated game folder.
#include "app/scene_table.h"
#include "battle/battle.h"
#include "battle/battle_internal.h"
#include "bot_battle.h"
#include "engine/card_panel.h"
#include "engine/scene_machine.h"
#include "engine/sprite.h"
#include "platform/sdl_platform.h"
#include "state/game.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Font opened twice at size 19 by the raw SDL benchmark, once plain for the body and once with a
// one-pixel outline for the edge.
constexpr const char* kFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

// Everything one frame drew, with the blend state and the picture's file at each call.
struct DrawCall {
    // Which Platform draw method recorded the call; the raw SDL replay dispatches on it.
    enum Kind { Rect, Stretched, Rotated, Text, Box } kind = Rect;
    // The meaning depends on kind: for Rect, x2 and y2 hold width and height and srcX/srcY the
    // source corner; for Stretched and Box they hold the far corner; for Rotated, x and y are the
    // centre.
    int x = 0, y = 0, x2 = 0, y2 = 0, srcX = 0, srcY = 0;
    // The picture's file name, resolved from the handle when the call was made; it is empty for
    // Box and Text, which pass handle -1.
    std::string image;
    // Chooses the replay's texture cache: keyed (magenta transparent) when true, opaque when
    // false.
    bool transparent = true;
    float angle = 0;
    // Snapshot of the last SetBlendMode; the replay applies alpha as the texture's alpha mod only
    // when blending is true.
    bool blending = false;
    // The last SetFontType; the replay outlines a text only when this is 1.
    int alpha = 255, fontType = 1;
    // colour is read as 0xRRGGBB, bits 16-23, 8-15 and 0-7; the replay draws every outline in
    // black whatever edge holds.
    lcq::Color colour = 0, edge = 0;
    bool filled = false;
    std::string text;
};

// Forwards every Platform call to an SdlPlatform and first appends a DrawCall for each of the five
// drawing methods. Blend mode and font type are remembered, so each record carries the state in
// force when it was issued. ClearScreen empties the list, so after ClearScreen and drawSprites the
// list holds one frame.
class CapturingPlatform final : public lcq::Platform {
  public:
    explicit CapturingPlatform(lcq::SdlPlatform& inner) : inner_(inner) {}
    std::vector<DrawCall> calls;

    void SetWindowCaption(std::string_view t) override { inner_.SetWindowCaption(t); }
    void SetScreenMode(int w, int h, int b, int hz) override { inner_.SetScreenMode(w, h, b, hz); }
    void SetWindowedMode(bool on) override { inner_.SetWindowedMode(on); }
    int InitPlatform() override { return inner_.InitPlatform(); }
    void ShutdownPlatform() override { inner_.ShutdownPlatform(); }
    int PumpMessages() override { return inner_.PumpMessages(); }
    // Emptying here drops what earlier frames and the scene entry drew, so the list starts with
    // each frame.
    void ClearScreen() override {
        calls.clear();
        inner_.ClearScreen();
    }
    void FlipScreen() override { inner_.FlipScreen(); }
    void SetColorKey(int r, int g, int b) override { inner_.SetColorKey(r, g, b); }
    int LoadImage(std::string_view path) override { return inner_.LoadImage(path); }
    int LoadImageFromMemory(std::string_view name, const unsigned char* bytes, std::size_t size) override {
        return inner_.LoadImageFromMemory(name, bytes, size);
    }
    void DeleteAllImages() override { inner_.DeleteAllImages(); }
    // Width and height go into x2/y2; the last flag is forwarded but not recorded, so the replay
    // ignores it.
    void DrawImageRect(int x, int y, int sx, int sy, int w, int h, int handle, bool t, bool m) override {
        calls.push_back(call(DrawCall::Rect, x, y, w, h, handle, t));
        calls.back().srcX = sx;
        calls.back().srcY = sy;
        inner_.DrawImageRect(x, y, sx, sy, w, h, handle, t, m);
    }
    void DrawImageStretched(int x1, int y1, int x2, int y2, int handle, bool t) override {
        calls.push_back(call(DrawCall::Stretched, x1, y1, x2, y2, handle, t));
        inner_.DrawImageStretched(x1, y1, x2, y2, handle, t);
    }
    // scale is forwarded but not recorded, so the replay draws the texture at its own size.
    void DrawImageRotated(int cx, int cy, double scale, float angle, int handle, bool t, bool m) override {
        calls.push_back(call(DrawCall::Rotated, cx, cy, 0, 0, handle, t));
        calls.back().angle = angle;
        inner_.DrawImageRotated(cx, cy, scale, angle, handle, t, m);
    }
    void DrawBox(int x1, int y1, int x2, int y2, lcq::Color c, bool filled) override {
        DrawCall d = call(DrawCall::Box, x1, y1, x2, y2, -1, false);
        d.colour = c;
        d.filled = filled;
        calls.push_back(d);
        inner_.DrawBox(x1, y1, x2, y2, c, filled);
    }
    // Only kBlendAlpha counts as blending; any other mode records blending false, though its alpha
    // is still kept.
    void SetBlendMode(int mode, int alpha) override {
        blending_ = mode == lcq::kBlendAlpha;
        alpha_ = alpha;
        inner_.SetBlendMode(mode, alpha);
    }
    void SetFontType(int type) override {
        fontType_ = type;
        inner_.SetFontType(type);
    }
    // The transparent flag is unused for text, because the replay draws text from its own
    // pre-rendered texture.
    void DrawText(int x, int y, std::string_view text, lcq::Color colour, lcq::Color edge) override {
        DrawCall d = call(DrawCall::Text, x, y, 0, 0, -1, true);
        d.text = std::string(text);
        d.colour = colour;
        d.edge = edge;
        calls.push_back(d);
        inner_.DrawText(x, y, text, colour, edge);
    }
    int LoadSound(std::string_view p, int b, int u) override { return inner_.LoadSound(p, b, u); }
    void PlaySound(int h, int t, bool s) override { inner_.PlaySound(h, t, s); }
    void PlaySoundFile(std::string_view p, int t) override { inner_.PlaySoundFile(p, t); }
    void StopSound(int h) override { inner_.StopSound(h); }
    void SetSoundVolume(int v, int h) override { inner_.SetSoundVolume(v, h); }
    void DeleteHandle(int h) override { inner_.DeleteHandle(h); }
    int IsKeyDown(int k) override { return inner_.IsKeyDown(k); }
    int GetMouseButtons() override { return inner_.GetMouseButtons(); }
    void GetMousePosition(int& x, int& y) override { inner_.GetMousePosition(x, y); }
    std::int64_t GetMillis() override { return inner_.GetMillis(); }
    void WaitMillis(int ms) override { inner_.WaitMillis(ms); }
    void SleepMillis(int ms) override { inner_.SleepMillis(ms); }
    int GetRandom(int n) override { return inner_.GetRandom(n); }
    lcq::LocalDateTime GetLocalDateTime() override { return inner_.GetLocalDateTime(); }

  private:
    // Builds one record with the current blend and font state; the image name is looked up through
    // inner_ only for handle >= 0.
    DrawCall call(DrawCall::Kind kind, int x, int y, int x2, int y2, int handle, bool transparent) {
        DrawCall d;
        d.kind = kind;
        d.x = x;
        d.y = y;
        d.x2 = x2;
        d.y2 = y2;
        d.image = handle >= 0 ? inner_.imageName(handle) : std::string();
        d.transparent = transparent;
        d.blending = blending_;
        d.alpha = alpha_;
        d.fontType = fontType_;
        return d;
    }
    lcq::SdlPlatform& inner_;
    // These match DrawCall's defaults (no blending, alpha 255, font type 1) until the game calls
    // the setters.
    bool blending_ = false;
    int alpha_ = 255, fontType_ = 1;
};

// A windowless platform with a virtual clock and seeded random; unlike headlessOptions, it leaves
// scripted input, sound and drawing at their defaults.
lcq::SdlPlatformOptions headless() {
    lcq::SdlPlatformOptions o;
    o.headless = true;
    o.virtualClock = true;
    o.seeded = true;
    return o;
}

// Eight field cards, the seven hand cards, an effect sheet, the ability banner over it all, a prompt
// and the BP numbers: the most a battle frame ever draws.
void layOutBusiestBattle(lcq::Game& g, lcq::Platform& p) {
    using namespace lcq;
    // The game's scenes are installed and the player's cards set before changeScene enters the
    // battle, the same order BM_BattleEntry uses; the computer's deck is built after the entry.
    useGameScenes();
    setPlayerBattleCards(g.battle, DeckCards{1, 7, 10, 13, 17, 22, 27, 1, 3, 7});
    changeScene(g, p, kSceneBattle);
    buildComDeck(g.battle);
    // The card for each field slot, one list per side; the loop runs kFieldSlots times over these
    // four-entry arrays. The player's cards get s % 2 (0, 1, 0, 1) as the last argument, the
    // computer's always 0.
    static constexpr int kPlayer[4] = {2, 3, 6, 9}, kCom[4] = {21, 12, 13, 4};
    for (int s = 0; s < kFieldSlots; ++s) {
        placeFieldCard(g, p, kPlayerSide, s, kPlayer[s], s % 2);
        placeFieldCard(g, p, kComSide, s, kCom[s], 0);
    }
    // Hand cards from kHandSlot on are switched on and spaced 100 pixels apart: k = 0 sits at x 1,
    // and with seven cards the last sits at 601.
    for (int k = 0; k < kHandCards; ++k) {
        Sprite& card = g.sprites.layer4[kHandSlot + k];
        card.state = 1;
        card.x = 1 + 100 * k;
    }
    // The main step is set before the effects, the prompt and the banner are laid over the field.
    g.shell.sceneStep = kStepMain;
    showPowerEffect(g, p, 200, 100);
    showFlashEffect(g, -20, -65);
    g.battle.prompt = kPromptNoAp;
    g.battle.promptTimer = 50;
    showAbilityBanner(g, p, kComSide, 21);
    g.sprites.layer4[kOverlaySlot].state = 1;
    g.shell.modalState = 0; // the banner's picture and background stay, with the step's own texts
}

// Makes folder the working folder so the game's relative picture names resolve, then returns the
// draw list of one frame. The platform is shut down before returning, so only the names survive,
// and the raw benchmark loads the files itself.
std::vector<DrawCall> captureBusiestFrame(const std::filesystem::path& folder) {
    std::filesystem::current_path(folder);
    lcq::SdlPlatform sdl(headless());
    CapturingPlatform p(sdl);
    p.InitPlatform();
    auto g = std::make_unique<lcq::Game>();
    layOutBusiestBattle(*g, p);
    // Clears the list so it holds only the drawSprites frame, not what the scene entry and the
    // layout drew.
    p.ClearScreen();
    lcq::drawSprites(*g, p);
    std::vector<DrawCall> calls = p.calls;
    p.ShutdownPlatform();
    return calls;
}

// The same layout drawn through a plain SdlPlatform with no capturing layer; each iteration
// clears, draws every sprite and flips. The folder is removed only when the function returns,
// after shutdown.
void BM_BattleFrameThroughGame(benchmark::State& state) {
    lcq::bench::GameFolder folder(true);
    lcq::SdlPlatform p(headless());
    p.InitPlatform();
    auto g = std::make_unique<lcq::Game>();
    layOutBusiestBattle(*g, p);
    for (auto _ : state) {
        p.ClearScreen();
        lcq::drawSprites(*g, p);
        p.FlipScreen();
    }
    p.ShutdownPlatform();
}

// The pictures of the draw list as SDL textures: keyed ones with magenta transparent, opaque ones not.
SDL_Texture* loadTexture(SDL_Renderer* r, const std::filesystem::path& folder, std::string name, bool keyed) {
    // Game names use backslashes (as "DATA\\p0" in the frame benchmark), so they become slashes
    // for the filesystem path.
    for (char& c : name)
        if (c == '\\') c = '/';
    std::ifstream in(folder / name, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // A missing or unreadable file yields under two bytes and a null texture, and the replay then
    // skips that draw.
    if (bytes.size() < 2) return nullptr;
    // The first two bytes are restored to "BM" in memory so SDL accepts the game's pictures; the 1
    // passed to SDL_LoadBMP_RW frees the memory stream.
    bytes[0] = 'B';
    bytes[1] = 'M';
    SDL_Surface* s = SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!s) return nullptr;
    // Converting to RGB888 first lets SDL_MapRGB give the exact magenta key for the texture.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB888, 0);
    if (keyed) SDL_SetColorKey(c, SDL_TRUE, SDL_MapRGB(c->format, 255, 0, 255));
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, c);
    SDL_FreeSurface(s);
    SDL_FreeSurface(c);
    return t;
}

// Captures the frame, then builds its own 768 by 480 software renderer on the dummy video driver.
// The texts are rendered and the pictures loaded before the timed loop, so each iteration only
// clears and replays the list.
void BM_BattleFrameRawSdl(benchmark::State& state) {
    lcq::bench::GameFolder folder(true);
    const std::vector<DrawCall> calls = captureBusiestFrame(folder.dir);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_Init(SDL_INIT_VIDEO);
    TTF_Init();
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 768, 480, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    TTF_Font* body = TTF_OpenFont(kFont, 19);
    TTF_Font* edge = TTF_OpenFont(kFont, 19);
    TTF_SetFontOutline(edge, 1);
    std::map<std::string, SDL_Texture*> keyed, opaque;
    // Indexed by position in calls; entries stay null for calls that are not text.
    std::vector<SDL_Texture*> texts(calls.size(), nullptr);
    std::vector<SDL_Rect> textRects(calls.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const DrawCall& d = calls[i];
        if (d.kind == DrawCall::Text) {
            const SDL_Color fg{Uint8(d.colour >> 16), Uint8(d.colour >> 8), Uint8(d.colour), 255};
            SDL_Surface* b = TTF_RenderUTF8_Blended(body, d.text.c_str(), fg);
            // With font type 1, the body is blitted at (1,1) onto its black one-pixel outline, and
            // the outlined surface replaces it.
            if (d.fontType == 1) {
                SDL_Surface* o = TTF_RenderUTF8_Blended(edge, d.text.c_str(), SDL_Color{0, 0, 0, 255});
                SDL_Rect at{1, 1, b->w, b->h};
                SDL_BlitSurface(b, nullptr, o, &at);
                SDL_FreeSurface(b);
                b = o;
            }
            texts[i] = SDL_CreateTextureFromSurface(r, b);
            // The comparison adds 1 for outlined text, shifting it up and left by a pixel: text at
            // (100,50) lands at (99,49).
            textRects[i] = SDL_Rect{d.x - (d.fontType == 1), d.y - (d.fontType == 1), b->w, b->h};
            SDL_FreeSurface(b);
        } else if (!d.image.empty()) {
            // Textures are cached by file name per cache, so a picture drawn many times loads
            // once; a file drawn both keyed and opaque loads twice.
            auto& cache = d.transparent ? keyed : opaque;
            if (!cache.count(d.image)) cache[d.image] = loadTexture(r, folder.dir, d.image, d.transparent);
        }
    }
    for (auto _ : state) {
        // Each iteration clears to black, then replays the list in capture order.
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (std::size_t i = 0; i < calls.size(); ++i) {
            const DrawCall& d = calls[i];
            if (d.kind == DrawCall::Text) {
                SDL_RenderCopy(r, texts[i], nullptr, &textRects[i]);
                continue;
            }
            if (d.kind == DrawCall::Box) {
                SDL_SetRenderDrawColor(r, Uint8(d.colour >> 16), Uint8(d.colour >> 8), Uint8(d.colour), 255);
                const SDL_Rect box{d.x, d.y, d.x2 - d.x, d.y2 - d.y};
                d.filled ? SDL_RenderFillRect(r, &box) : SDL_RenderDrawRect(r, &box);
                continue;
            }
            // A failed load is cached as null, and such a draw is skipped.
            SDL_Texture* t = (d.transparent ? keyed : opaque)[d.image];
            if (!t) continue;
            // Keyed textures always blend so the colour key takes effect; opaque ones blend only
            // when the game had alpha blending on.
            SDL_SetTextureBlendMode(t,
                                    d.transparent || d.blending ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_SetTextureAlphaMod(t, Uint8(d.blending ? d.alpha : 255));
            if (d.kind == DrawCall::Rect) {
                // A Rect call keeps its size in x2/y2, so source and destination are the same
                // size.
                const SDL_Rect src{d.srcX, d.srcY, d.x2, d.y2}, dst{d.x, d.y, d.x2, d.y2};
                SDL_RenderCopy(r, t, &src, &dst);
            } else if (d.kind == DrawCall::Stretched) {
                // Corners become width and height: (10,20) to (110,220) gives 100 by 200.
                const SDL_Rect dst{d.x, d.y, d.x2 - d.x, d.y2 - d.y};
                SDL_RenderCopy(r, t, nullptr, &dst);
            } else {
                // The texture is centred on x,y at its own size; the angle is turned from radians
                // to degrees, so 0.5236 becomes 30.
                int w = 0, h = 0;
                SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
                const SDL_Rect dst{d.x - w / 2, d.y - h / 2, w, h};
                SDL_RenderCopyEx(r, t, nullptr, &dst, d.angle * 180.0 / M_PI, nullptr, SDL_FLIP_NONE);
            }
        }
        SDL_RenderPresent(r);
    }
    // Textures are destroyed before the renderer and the fonts closed before TTF_Quit, then the
    // renderer goes before its target surface.
    for (SDL_Texture* t : texts)
        if (t) SDL_DestroyTexture(t);
    for (auto* cache : {&keyed, &opaque})
        for (auto& [name, t] : *cache)
            if (t) SDL_DestroyTexture(t);
    TTF_CloseFont(body);
    TTF_CloseFont(edge);
    TTF_Quit();
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
    SDL_Quit();
    state.counters["draw_calls"] = double(calls.size());
}

// The battle's entry: every picture of the battle screen loaded through the game's loader.
void BM_BattleEntry(benchmark::State& state) {
    lcq::bench::GameFolder folder(true);
    lcq::SdlPlatform p(headless());
    p.InitPlatform();
    auto g = std::make_unique<lcq::Game>();
    lcq::useGameScenes();
    // The same cards as the busiest layout; music is turned off through the profile before the
    // loop, and each iteration enters the battle scene again.
    lcq::setPlayerBattleCards(g->battle, lcq::DeckCards{1, 7, 10, 13, 17, 22, 27, 1, 3, 7});
    g->profile.bgmEnabled = 0;
    for (auto _ : state)
        lcq::changeScene(*g, p, lcq::kSceneBattle);
    p.ShutdownPlatform();
}

} // namespace

// Raw SDL is registered before the game's path so the floor prints first; all three report
// milliseconds.
BENCHMARK(BM_BattleFrameRawSdl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrameThroughGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleEntry)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
