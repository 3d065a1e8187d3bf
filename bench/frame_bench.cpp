// How long a busy frame and a scene's picture loads take through our code, with the same draw list
// issued as raw SDL calls in the same run as the floor to compare against.
#include "engine/assets.h"
#include "engine/sprite.h"
#include "platform/sdl_platform.h"
#include "state/game.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Font opened twice at size 19 by BM_FrameRawSdl, plain and with a one-pixel outline.
constexpr const char* kFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
// The first 72 slots across layers 1 to 6 in order hold sprites, so those layers together must
// have at least 72 slots.
constexpr int kSprites = 72;
constexpr int kTexts = 30;

const std::array<const char*, 6> kPhrases = {"カードショップへ",       "ＰＬＥＡＳＥ ＣＬＩＣＫ",
                                             "デッキを選んでください", "アタックステップ",
                                             "ＡＰが足りません！",     "全データを初期化しました！"};

// Cycles the six phrases and appends the index; i = 7 gives the second phrase followed by "7", so
// all 30 strings differ.
std::string textFor(int i) {
    return std::string(kPhrases[i % kPhrases.size()]) + std::to_string(i);
}

// A folder of pictures in the game's format: a backdrop, a card face and a full-screen sheet per page.
struct PictureFolder {
    std::filesystem::path dir;
    // Writes 42 pictures without an extension into DATA: bg at 768 by 480, card at 120 by 170, and
    // p0 to p39, where every fourth (p0, p4, ...) is 768 by 480 and the rest 120 by 170.
    PictureFolder() {
        char pattern[] = "/tmp/lcq-bench-XXXXXX";
        dir = mkdtemp(pattern);
        std::filesystem::create_directories(dir / "DATA");
        write("bg", 768, 480);
        write("card", 120, 170);
        for (int i = 0; i < 40; ++i)
            write("p" + std::to_string(i), i % 4 == 0 ? 768 : 120, i % 4 == 0 ? 480 : 170);
    }
    ~PictureFolder() { std::filesystem::remove_all(dir); }
    // Saves a 24-bit BMP that ends up magenta with an inner rectangle inset 4 pixels on each side:
    // for a 120 by 170 card the inner part is 112 by 162.
    void write(const std::string& name, int w, int h) const {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
        auto* px = static_cast<Uint8*>(s->pixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w * 3; ++x)
                px[y * s->pitch + x] = Uint8((x * 7 + y * 3) & 255);
        SDL_FillRect(s, nullptr, 0); // keep a magenta border so keyed drawing has work to do
        SDL_Rect inner{4, 4, w - 8, h - 8};
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 0, 255));
        SDL_FillRect(s, &inner, SDL_MapRGB(s->format, 60, 140, 220));
        const std::string file = (dir / "DATA" / name).string();
        SDL_SaveBMP(s, file.c_str());
        SDL_FreeSurface(s);
    }
    // The game keeps its pictures with two spaces in place of "BM".
    void hideSignature(const std::string& name) const {
        // Overwrites the file's first two bytes in place; only the scene entry benchmark calls
        // this, so bg and card keep their signature.
        std::FILE* f = std::fopen((dir / "DATA" / name).c_str(), "r+b");
        std::fwrite("  ", 1, 2, f);
        std::fclose(f);
    }
};

// The busy screen as sprites: 72 cards over a backdrop, half of them faded, some stretched and rotated.
void layOutBusyScreen(lcq::Game& g, int bg, int card) {
    g.sprites.backdrop = lcq::Sprite{bg, 0, 0, 480, 768, 1, 0, 0, 0, 0, 0};
    // Slots are gathered layer by layer, so sprite i always lands in the same slot; the raw
    // benchmark relies on this when it treats 27 and 68 as the rotated ones.
    std::vector<lcq::Sprite*> slots;
    for (auto& s : g.sprites.layer1)
        slots.push_back(&s);
    for (auto& s : g.sprites.layer2)
        slots.push_back(&s);
    for (auto& s : g.sprites.layer3)
        slots.push_back(&s);
    for (auto& s : g.sprites.layer4)
        slots.push_back(&s);
    for (auto& s : g.sprites.layer5)
        slots.push_back(&s);
    for (auto& s : g.sprites.layer6)
        slots.push_back(&s);
    for (int i = 0; i < kSprites; ++i) {
        lcq::Sprite& s = *slots[i];
        // Positions wrap inside the screen: i = 3 sits at (291,159). Odd sprites get the other
        // state, which the raw version mirrors with alpha 155.
        s = lcq::Sprite{card, (i * 97) % 650, (i * 53) % 310, 170, 120, i % 2 ? 100 : 1, 0, 0, 0, 0, 0};
        // Sprites 0, 9, ..., 63 (eight in all) are zoomed by 20; the raw version grows those by 20
        // each way and shifts them by 10, so 120 by 170 becomes 140 by 190.
        if (i % 9 == 0) s.zoomWidth = s.zoomHeight = 20;
    }
    g.sprites.layer3[2].angle = 30; // layer3 slots are drawn rotated when opaque
    g.sprites.layer3[2].state = 1;
    g.sprites.layer6[0].angle = 45;
    g.sprites.layer6[0].state = 1;
}

// The game passes its texts as literals; the benchmark makes its strings once, outside the timing.
void drawTexts(lcq::Platform& p, const std::vector<std::string>& texts) {
    // Three columns 250 pixels apart and rows 15 apart: i = 4 draws at (270,70).
    for (int i = 0; i < kTexts; ++i)
        p.DrawText(20 + (i % 3) * 250, 10 + i * 15, texts[i], 0xffffff, 0);
}

void BM_FrameThroughPlatform(benchmark::State& state, bool withTexts) {
    PictureFolder folder;
    // The working folder is set first so the relative "DATA\\bg" names resolve; the pictures load
    // once before timing. Font type 1 is set once so texts are outlined, as the raw version does.
    std::filesystem::current_path(folder.dir);
    lcq::SdlPlatformOptions o;
    o.headless = true;
    o.virtualClock = true;
    lcq::SdlPlatform p(o);
    p.InitPlatform();
    auto g = std::make_unique<lcq::Game>();
    layOutBusyScreen(*g, p.LoadImage("DATA\\bg"), p.LoadImage("DATA\\card"));
    p.SetFontType(1);
    std::vector<std::string> texts;
    for (int i = 0; i < kTexts; ++i)
        texts.push_back(textFor(i));
    for (auto _ : state) {
        p.ClearScreen();
        lcq::drawSprites(*g, p);
        if (withTexts) drawTexts(p, texts);
        p.FlipScreen();
    }
    p.ShutdownPlatform();
}

// The same draw list as plain SDL calls, texts pre-rendered once: the floor.
void BM_FrameRawSdl(benchmark::State& state, bool withTexts) {
    PictureFolder folder;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_Init(SDL_INIT_VIDEO);
    TTF_Init();
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 768, 480, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    // The pictures keep their "BM" signature, so SDL_LoadBMP reads them directly; keyed ones get
    // magenta as the colour key after conversion.
    auto load = [&](const char* name, bool keyed) {
        SDL_Surface* s = SDL_LoadBMP((folder.dir / "DATA" / name).c_str());
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB888, 0);
        if (keyed) SDL_SetColorKey(c, SDL_TRUE, SDL_MapRGB(c->format, 255, 0, 255));
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, c);
        SDL_FreeSurface(s);
        SDL_FreeSurface(c);
        return t;
    };
    SDL_Texture* bg = load("bg", false);
    SDL_Texture* card = load("card", true);
    TTF_Font* body = TTF_OpenFont(kFont, 19);
    TTF_Font* edge = TTF_OpenFont(kFont, 19);
    TTF_SetFontOutline(edge, 1);
    std::vector<SDL_Texture*> texts;
    std::vector<SDL_Rect> textRects;
    for (int i = 0; i < kTexts; ++i) {
        SDL_Surface* o = TTF_RenderUTF8_Blended(edge, textFor(i).c_str(), SDL_Color{0, 0, 0, 255});
        // The body is blitted at (1,1) onto the black outline, and the result is placed one pixel
        // up and left of the game's text position.
        SDL_Surface* b = TTF_RenderUTF8_Blended(body, textFor(i).c_str(), SDL_Color{255, 255, 255, 255});
        SDL_Rect at{1, 1, b->w, b->h};
        SDL_BlitSurface(b, nullptr, o, &at);
        texts.push_back(SDL_CreateTextureFromSurface(r, o));
        textRects.push_back(SDL_Rect{20 + (i % 3) * 250 - 1, 10 + i * 15 - 1, o->w, o->h});
        SDL_FreeSurface(o);
        SDL_FreeSurface(b);
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_Rect full{0, 0, 768, 480};
        // The backdrop is copied whole, with no key.
        SDL_RenderCopy(r, bg, &full, &full);
        for (int i = 0; i < kSprites; ++i) {
            // Blend mode and alpha mod are set before each copy, because all sprites share one
            // texture whose alpha mod changes between them.
            SDL_SetTextureBlendMode(card, SDL_BLENDMODE_BLEND);
            const bool rotated = i == 27 || i == 68; // layer3 slot 2 and layer6 slot 0
            SDL_SetTextureAlphaMod(card, i % 2 && !rotated ? 155 : 255);
            SDL_Rect dst{(i * 97) % 650, (i * 53) % 310, 120, 170};
            if (i % 9 == 0) dst = SDL_Rect{dst.x - 10, dst.y - 10, 140, 190};
            if (rotated)
                SDL_RenderCopyEx(r, card, nullptr, &dst, i == 27 ? 30 : 45, nullptr, SDL_FLIP_NONE);
            else
                SDL_RenderCopy(r, card, nullptr, &dst);
        }
        if (withTexts)
            for (int i = 0; i < kTexts; ++i)
                SDL_RenderCopy(r, texts[i], nullptr, &textRects[i]);
        SDL_RenderPresent(r);
    }
    for (SDL_Texture* t : texts)
        SDL_DestroyTexture(t);
    TTF_CloseFont(body);
    TTF_CloseFont(edge);
    TTF_Quit();
    SDL_DestroyTexture(bg);
    SDL_DestroyTexture(card);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
    SDL_Quit();
}

// A scene entry's worth of pictures through the game's loader (read, header restored in memory).
void BM_SceneEntryLoads40Pictures(benchmark::State& state) {
    PictureFolder folder;
    // Hiding the signature of all 40 pictures makes every load go through the game's
    // header-restoring read.
    for (int i = 0; i < 40; ++i)
        folder.hideSignature("p" + std::to_string(i));
    std::filesystem::current_path(folder.dir);
    lcq::SdlPlatformOptions o;
    o.headless = true;
    lcq::SdlPlatform p(o);
    p.InitPlatform();
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i)
        names.push_back("DATA\\p" + std::to_string(i));
    for (auto _ : state) {
        // Clears all loaded images so each iteration loads the 40 files into an empty set;
        // DoNotOptimize keeps each returned handle live.
        p.DeleteAllImages();
        for (const std::string& n : names)
            benchmark::DoNotOptimize(lcq::loadImageFile(p, n));
    }
    p.ShutdownPlatform();
}

} // namespace

// Each text setting registers the raw floor first, then the platform path.
BENCHMARK_CAPTURE(BM_FrameRawSdl, sprites, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameThroughPlatform, sprites, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameRawSdl, sprites_and_texts, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameThroughPlatform, sprites_and_texts, true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneEntryLoads40Pictures)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
