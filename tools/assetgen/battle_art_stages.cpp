// The three battle stages (a card shop's duel table, a park at sunset, the tournament arena) and the
// stage choice thumbnails; the second row of thumbnails shows stages that are not open yet.
// Every stage carries the same battle furniture: the counters' plates along the top, glowing circles
// where the field cards stand (blue for the player on the left, red for the COM on the right) and a
// tray along the bottom for the hand.
#include "battle_art_internal.h"
#include "cards_internal.h"
#include "generators.h"
#include "portraits.h"
#include "words.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace assetgen {

namespace {

constexpr int kW = 768, kH = 480;
constexpr int kHorizon = 232; // where the wall or sky meets the floor

// Where the field cards' feet stand: the centres of their shadows.
constexpr std::array<std::pair<float, float>, 4> kPlayerSpots{
    {{170, 286}, {62, 314}, {236, 314}, {122, 342}}};
constexpr std::array<std::pair<float, float>, 4> kComSpots{{{598, 286}, {706, 314}, {532, 314}, {646, 342}}};

void blendRect(Canvas& c, int x, int y, int w, int h, Rgb colour, float alpha) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx)
            c.blend(xx, yy, colour, alpha);
}

void blendRoundRect(Canvas& c, int x, int y, int w, int h, int radius, Rgb colour, float alpha) {
    Canvas mask(w, h);
    mask.fillRoundRect(0, 0, w, h, radius, kWhite);
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx)
            if (mask.get(xx, yy).g == 255) c.blend(x + xx, y + yy, colour, alpha);
}

void blendPolygon(Canvas& c, const Points& pts, Rgb colour, float alpha) {
    Canvas mask(c.width(), c.height());
    mask.fillPolygon(pts, kWhite);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (mask.get(x, y).g == 255) c.blend(x, y, colour, alpha);
}

void blendEllipse(Canvas& c, float cx, float cy, float rx, float ry, Rgb colour, float alpha) {
    for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry); ++y)
        for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x) {
            const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            const float d = dx * dx + dy * dy;
            if (d <= 1) c.blend(x, y, colour, alpha * (1 - d * 0.6f));
        }
}

void fieldSpots(Canvas& c) {
    for (const auto& [spots, colour] : {std::pair{kPlayerSpots, kPlayerBlue}, {kComSpots, kComRed}}) {
        for (auto [x, y] : spots) {
            blendEllipse(c, x, y, 62, 17, mix(colour, kWhite, 0.5f), 0.45f);
            for (int i = 0; i < 2; ++i) {
                Points rim;
                for (int k = 0; k <= 48; ++k) {
                    const float a = 2 * 3.14159265f * k / 48;
                    rim.emplace_back(x + (56 - i * 12) * std::cos(a), y + (15 - i * 3.5f) * std::sin(a));
                }
                for (std::size_t k = 0; k + 1 < rim.size(); ++k)
                    c.line(rim[k].first, rim[k].second, rim[k + 1].first, rim[k + 1].second, 2 - i * 0.8f,
                           mix(colour, kWhite, 0.25f + i * 0.3f));
            }
        }
    }
}

// The plates behind the counters: the player's AP, lives, characters left and AP recovery (top left),
// the turn number (top centre), the COM's (top right), and the places where the AT-field icons appear,
// drawn as faint outlines of the icon so that an empty place does not look like a missing picture.
constexpr int kHeaderBottom = 78; // below "AP回復:+N" (y 55), above the prompts of y 80

void hudPlates(Canvas& c) {
    const Rgb rim{255, 226, 130};
    for (auto [x, colour] : {std::pair{-14, kPlayerBlue}, {490, kComRed}}) {
        blendRoundRect(c, x, -14, 292, kHeaderBottom + 14, 16, mix(colour, kBlack, 0.55f), 0.86f);
        c.frameRoundRect(x, -14, 292, kHeaderBottom + 14, 16, 2, rim);
    }
    blendRoundRect(c, 340, -14, 88, 72, 14, Rgb{20, 16, 40}, 0.85f);
    c.frameRoundRect(340, -14, 88, 72, 14, 2, rim);
    c.textCentred(384, 43, "ＴＵＲＮ", 11, rim);
    c.text(14, 10, "AP", 26, kWhite, 2, mix(kPlayerBlue, kBlack, 0.6f));
    c.text(664, 10, "AP", 26, kWhite, 2, mix(kComRed, kBlack, 0.6f));
    for (float x : {310.0f, 458.0f}) {
        Points oct;
        for (int k = 0; k < 8; ++k) {
            const float a = 3.14159265f / 8 + k * 3.14159265f / 4;
            oct.emplace_back(x + 23 * std::cos(a), 31 + 23 * std::sin(a));
        }
        blendPolygon(c, oct, Rgb{20, 16, 40}, 0.55f);
        for (std::size_t k = 0; k < oct.size(); ++k) {
            const auto [x0, y0] = oct[k];
            const auto [x1, y1] = oct[(k + 1) % oct.size()];
            c.line(x0, y0, x1, y1, 1.2f, mix(rim, Rgb{20, 16, 40}, 0.55f));
        }
        c.textCentred(static_cast<int>(x), 23, "AT", 13, mix(rim, Rgb{20, 16, 40}, 0.6f));
    }
}

// The back of every stage is dimmed where the game writes its banners and prompts (from y 70 down to
// the horizon), so white and yellow lines stand out over the shelves, the sky and the crowd.
void calmPromptArea(Canvas& c, Rgb shade, float strength) {
    constexpr int kTop = 64, kFull = 256, kEnd = 280; // full strength down to below the prompts of y 230
    for (int y = kTop; y < kEnd; ++y) {
        const float edge = std::min(
            {1.0f, (y - kTop) / 12.0f, y < kFull ? 1.0f : (kEnd - y) / static_cast<float>(kEnd - kFull)});
        blendRect(c, 0, y, kW, 1, shade, strength * edge);
    }
}

void handTray(Canvas& c) {
    for (int y = 420; y < kH; ++y)
        blendRect(c, 0, y, kW, 1, Rgb{16, 12, 30}, 0.55f + 0.35f * (y - 420) / 60.0f);
    c.fillRect(0, 420, kW, 2, Rgb{255, 226, 130});
    c.fillRect(0, 422, kW, 1, Rgb{120, 90, 40});
}

// ---- the card shop ----------------------------------------------------------------------------------

void shopStage(Canvas& c) {
    c.gradientV(0, 0, kW, kHorizon, Rgb{255, 238, 204}, Rgb{236, 204, 160});
    for (int x = 0; x < kW; x += 48)
        c.fillRect(x, 0, 2, kHorizon, Rgb{240, 214, 176});
    Rng rng(7);
    // Three shelves of card boxes along the back wall.
    for (int shelf = 0; shelf < 3; ++shelf) {
        const int y = 96 + shelf * 56;
        for (int x = 8; x < kW - 30;) {
            const int w = rng.range(18, 30), h = rng.range(26, 40);
            const Rgb box = mix(seriesPalette(rng.range(1, 3)).base, Rgb{255, 200, 60}, rng.uniform() * 0.5f);
            c.fillRect(x, y - h, w, h, mix(box, kBlack, 0.3f));
            c.fillRect(x + 1, y - h + 1, w - 2, h - 2, box);
            c.fillRect(x + 3, y - h + 5, w - 6, 8, mix(box, kWhite, 0.6f));
            x += w + rng.range(2, 10);
        }
        c.fillRect(0, y, kW, 8, Rgb{150, 96, 50});
        c.fillRect(0, y + 8, kW, 3, Rgb{100, 60, 30});
    }
    // The duel table: green felt inside a wooden rim, drawn in perspective.
    c.fillPolygon({{-80, kH}, {848, kH}, {770, kHorizon - 8}, {-2, kHorizon - 8}}, Rgb{120, 72, 36});
    c.fillPolygon({{-40, kH}, {808, kH}, {752, kHorizon + 4}, {16, kHorizon + 4}}, Rgb{34, 128, 84});
    for (int y = kHorizon + 4; y < kH; ++y) // the felt darkens towards the player
        blendRect(c, 0, y, kW, 1, Rgb{10, 60, 40}, 0.3f * (y - kHorizon) / (kH - kHorizon));
    c.line(384, kHorizon + 6, 384, kH, 3, Rgb{90, 180, 130});
    c.ring(384, 340, 40, 3, Rgb{90, 180, 130});
}

// ---- the park at sunset -----------------------------------------------------------------------------

void parkStage(Canvas& c) {
    for (int y = 0; y < kHorizon; ++y) {
        const float t = static_cast<float>(y) / kHorizon;
        const Rgb col = t < 0.5f ? mix(Rgb{64, 56, 140}, Rgb{240, 120, 110}, t * 2)
                                 : mix(Rgb{240, 120, 110}, Rgb{255, 206, 130}, (t - 0.5f) * 2);
        c.fillRect(0, y, kW, 1, col);
    }
    c.fillCircle(384, 214, 56, Rgb{255, 236, 170});
    c.fillCircle(384, 214, 48, Rgb{255, 220, 120});
    Rng rng(11);
    for (int i = 0; i < 6; ++i) { // clouds
        const float x = 60 + i * 130.0f + rng.range(-20, 20), y = 84 + rng.range(0, 50);
        for (int k = 0; k < 4; ++k)
            c.fillEllipse(x + k * 18, y - (k % 2) * 6, 26, 12, Rgb{255, 190, 180});
    }
    for (int x = 0; x < kW;) { // the town far away
        const int w = rng.range(20, 44), h = rng.range(20, 70);
        c.fillRect(x, kHorizon - h, w, h, Rgb{120, 80, 130});
        for (int wy = kHorizon - h + 6; wy < kHorizon - 6; wy += 10)
            for (int wx = x + 4; wx < x + w - 4; wx += 8)
                if (rng.range(0, 3) == 0) c.fillRect(wx, wy, 3, 4, Rgb{255, 220, 140});
        x += w + rng.range(0, 6);
    }
    for (auto [x, s] : {std::pair{40.0f, 1.0f}, {728.0f, -1.0f}}) { // trees framing the park
        c.fillRect(static_cast<int>(x - 7), 120, 14, 120, Rgb{86, 52, 60});
        for (int k = 0; k < 5; ++k)
            c.fillCircle(x + s * (k * 14 - 20), 110 + (k % 2) * 24, 40, Rgb{60, 96, 84});
        for (int k = 0; k < 3; ++k)
            c.fillCircle(x + s * (k * 16 - 14), 96 + (k % 2) * 20, 18, Rgb{90, 130, 100});
    }
    c.gradientV(0, kHorizon, kW, kH - kHorizon, Rgb{214, 170, 150}, Rgb{176, 124, 120});
    for (int i = -12; i <= 12; ++i) // paving lines running towards the horizon
        c.line(384 + i * 18.0f, kHorizon, 384 + i * 110.0f, kH, 1.5f, Rgb{196, 150, 136});
    for (int y = kHorizon + 10, step = 8; y < kH; y += step, step += 4)
        c.line(0, y, kW, y, 1.5f, Rgb{196, 150, 136});
    c.fillEllipse(384, kHorizon + 2, 380, 6, Rgb{150, 110, 120});
}

// ---- the tournament arena ---------------------------------------------------------------------------

void arenaStage(Canvas& c) {
    c.gradientV(0, 0, kW, kHorizon, Rgb{10, 12, 40}, Rgb{40, 34, 96});
    Rng rng(23);
    for (int row = 0; row < 5; ++row) { // the crowd on the stands
        const float y = 120 + row * 24.0f;
        for (float x = 6 + (row % 2) * 9; x < kW; x += 18) {
            c.fillCircle(x, y, 7, Rgb{30, 26, 70});
            c.fillEllipse(x, y + 14, 9, 8, Rgb{30, 26, 70});
            if (rng.range(0, 6) == 0)
                c.fillCircle(x + 4, y - 8, 2.5f, rng.range(0, 1) ? Rgb{255, 120, 200} : Rgb{120, 240, 255});
        }
    }
    c.gradientV(0, kHorizon, kW, kH - kHorizon, Rgb{44, 56, 120}, Rgb{20, 24, 60});
    for (int i = -14; i <= 14; ++i)
        c.line(384 + i * 20.0f, kHorizon, 384 + i * 120.0f, kH, 1.2f, Rgb{70, 110, 200});
    for (int y = kHorizon + 10, step = 8; y < kH; y += step, step += 4)
        c.line(0, y, kW, y, 1.2f, Rgb{70, 110, 200});
    c.fillRect(0, kHorizon, kW, 3, Rgb{140, 220, 255});
    for (auto [x0, x1] : {std::pair{-40.0f, 260.0f}, {808.0f, 508.0f}}) // spotlight beams
        blendPolygon(c, {{x0, 0}, {x0 + (x1 - x0) * 0.15f, 0}, {x1 + 60, 400}, {x1 - 60, 400}},
                     Rgb{200, 230, 255}, 0.14f);
    c.ring(384, 330, 60, 3, Rgb{140, 220, 255});
    c.ring(384, 330, 46, 1.5f, Rgb{140, 220, 255});
}

// ---- thumbnails -------------------------------------------------------------------------------------

constexpr std::array<lcq::Msg, 3> kStageNames{lcq::Msg("picture:stage:0", "カードショップ"),
                                              lcq::Msg("picture:stage:1", "夕暮れの公園"),
                                              lcq::Msg("picture:stage:2", "大会アリーナ")};

// The choice shows the thumbnails dimmed until one is pointed at: the name is white on a near-black
// plate with a gold rim, so that it reads in both states.
Canvas openThumbnail(const Canvas& stage, const std::string& name) {
    Canvas t(192, 120, kBlack);
    t.pasteScaled(stage, 0, 0, 192, 120, false);
    t.frameRect(0, 0, 192, 120, 3, Rgb{255, 214, 90});
    t.frameRect(3, 3, 186, 114, 1, Rgb{110, 70, 10});
    t.fillRoundRect(10, 92, 172, 22, 9, Rgb{230, 170, 50});
    t.fillRoundRect(12, 94, 168, 18, 7, Rgb{8, 6, 14});
    t.textCentred(96, 95, name, 14, kWhite);
    return t;
}

// A stage that is not open yet: its scenery in deep shadow behind a padlock.
Canvas lockedThumbnail(int kind) {
    Canvas t(192, 120, Rgb{20, 22, 44});
    t.gradientV(0, 0, 192, 80, Rgb{26, 30, 70}, Rgb{50, 46, 96});
    const Rgb shape{14, 16, 34};
    if (kind == 0) { // a beach with the sea
        t.fillRect(0, 62, 192, 58, Rgb{30, 50, 90});
        t.fillCircle(150, 40, 14, Rgb{80, 80, 120});
        t.fillPolygon({{0, 120}, {192, 120}, {192, 96}, {0, 104}}, Rgb{70, 64, 80});
    } else if (kind == 1) { // a castle on a hill
        t.fillEllipse(96, 130, 130, 50, shape);
        t.fillRect(66, 40, 60, 50, shape);
        for (int x : {58, 82, 106, 126})
            t.fillRect(x, 28, 12, 30, shape);
        t.fillPolygon({{54, 30}, {74, 30}, {64, 14}}, shape);
        t.fillPolygon({{122, 30}, {142, 30}, {132, 14}}, shape);
    } else { // deep space with a ringed planet
        Rng rng(31);
        for (int i = 0; i < 40; ++i)
            t.set(rng.range(0, 191), rng.range(0, 119), Rgb{150, 150, 200});
        t.fillCircle(60, 70, 30, Rgb{60, 50, 100});
        t.ring(60, 70, 50, 3, Rgb{80, 70, 130});
    }
    blendRect(t, 0, 0, 192, 120, Rgb{10, 10, 24}, 0.45f);
    const Rgb steel{190, 196, 214};
    t.ring(96, 44, 16, 5, steel);
    t.fillRect(80, 44, 32, 6, Rgb{20, 22, 44});
    t.fillRoundRect(74, 44, 44, 34, 6, steel);
    t.fillRoundRect(77, 47, 38, 28, 4, Rgb{150, 156, 176});
    t.fillCircle(96, 58, 4, Rgb{40, 40, 60});
    t.fillRect(95, 60, 3, 9, Rgb{40, 40, 60});
    t.frameRect(0, 0, 192, 120, 3, Rgb{110, 116, 140});
    t.textCentred(96, 90, words(lcq::Msg("picture:stage:soon", "準備中")), 16, Rgb{220, 224, 240}, 1,
                  Rgb{20, 22, 44});
    return t;
}

} // namespace

void generateStages(Output& out) {
    using Painter = void (*)(Canvas&);
    constexpr std::array<Rgb, 3> kCalmShades{Rgb{40, 22, 14}, Rgb{30, 16, 44}, Rgb{8, 8, 24}};
    constexpr std::array<float, 3> kCalmStrength{0.62f, 0.6f, 0.5f};
    constexpr std::array<Painter, 3> kPainters{shopStage, parkStage, arenaStage};
    for (int i = 0; i < 3; ++i) {
        Canvas stage(kW, kH);
        kPainters[static_cast<std::size_t>(i)](stage);
        fieldSpots(stage);
        // The thumbnail shows the place itself, without the counters' plates and the hand tray; its
        // name is drawn after the stage is written, so that the stage counts as a picture without words.
        const Canvas place = stage;
        calmPromptArea(stage, kCalmShades[static_cast<std::size_t>(i)],
                       kCalmStrength[static_cast<std::size_t>(i)]);
        hudPlates(stage);
        handTray(stage);
        out.picture("stg" + std::to_string(i), stage);
        out.picture("stg" + std::to_string(i) + "s",
                    openThumbnail(place, words(kStageNames[static_cast<std::size_t>(i)])));
    }
    for (int i = 3; i < 6; ++i)
        out.picture("stg" + std::to_string(i) + "s", lockedThumbnail(i - 3));
}

} // namespace assetgen
