// The battle's big moments: the banner sheet sys02 (battle start, the player's turn, the COM's turn;
// win, loss, attack), the ability banner background bgf, and the plain fade sheets bg00 and bgw.
#include "battle_art_internal.h"
#include "cards_internal.h"
#include "generators.h"
#include "portraits.h"
#include "words.h"

#include <array>
#include <cmath>
#include <string_view>
#include <tuple>

namespace assetgen {

namespace {

struct BannerLook {
    lcq::Msg word;  // the big word
    lcq::Msg motto; // the small line under it
    Rgb light, base, dark;
    int wordSize;
    bool burst; // a star burst behind the band
    // The win and loss banners stay under the result, whose menu writes grey rows over their middle
    // once the battle is dimmed: those banners are deep in tone, with the word in a middle tone.
    bool underMenu;
    Rgb ink; // the word's colour
};

// clang-format off
constexpr std::array<BannerLook, 6> kBanners{{
    // word, motto; light, base, dark; size, burst, under the menu, ink
    {lcq::Msg("picture:banner:start", "バトル開始！"), lcq::Msg("picture:banner:start:motto", "ＢＡＴＴＬＥ ＳＴＡＲＴ"),
     {255, 236, 120}, {250, 170, 30}, {120, 60, 0}, 42, true, false, kWhite}, // start
    {lcq::Msg("picture:banner:player", "あなたのターン"), lcq::Msg("picture:banner:player:motto", "ＰＬＡＹＥＲ ＴＵＲＮ"),
     {150, 200, 255}, {50, 116, 230}, {16, 40, 110}, 38, false, false, kWhite}, // player
    {lcq::Msg("picture:banner:com", "ＣＯＭのターン"), lcq::Msg("picture:banner:com:motto", "ＣＯＭ ＴＵＲＮ"),
     {255, 160, 160}, {220, 50, 64}, {100, 10, 24}, 38, false, false, kWhite}, // COM
    {lcq::Msg("picture:banner:win", "勝利！"), lcq::Msg("picture:banner:win:motto", "ＹＯＵ ＷＩＮ！"),
     {255, 244, 150}, {150, 96, 14}, {60, 30, 0}, 64, true, true, {232, 160, 24}}, // win
    {lcq::Msg("picture:banner:loss", "敗北…"), lcq::Msg("picture:banner:loss:motto", "ＹＯＵ ＬＯＳＥ…"),
     {190, 196, 220}, {64, 70, 100}, {22, 24, 40}, 60, false, true, {150, 160, 196}}, // loss
    {lcq::Msg("picture:banner:attack", "アタック！"), lcq::Msg("picture:banner:attack:motto", "ＡＴＴＡＣＫ"),
     {255, 190, 120}, {240, 80, 30}, {110, 20, 0}, 46, true, false, kWhite}, // attack
}};
// clang-format on

Points bannerStar(float cx, float cy, float outer, float inner, int tips, float turn) {
    Points pts;
    for (int i = 0; i < tips * 2; ++i) {
        const float a = turn + kPi * i / tips;
        const float r = i % 2 == 0 ? outer : inner;
        pts.emplace_back(cx + r * std::cos(a), cy + r * 0.46f * std::sin(a));
    }
    return pts;
}

Canvas banner(const BannerLook& b) {
    Canvas c(341, 157);
    // Under the menu the band runs from the base to the dark tone, and the burst is the dark tone
    // with a rim of the base; elsewhere the band is light and the burst bright.
    const Rgb bandTop = b.underMenu ? b.base : b.light, bandBottom = b.underMenu ? b.dark : b.base;
    if (b.burst) {
        c.fillPolygon(bannerStar(170, 78, 168, 110, 14, 0.1f), b.underMenu ? b.base : b.dark);
        c.fillPolygon(bannerStar(170, 78, 160, 104, 14, 0.1f),
                      b.underMenu ? mix(b.base, b.dark, 0.5f) : b.light);
    }
    const Points band{{6, 44}, {335, 44}, {322, 114}, {19, 114}};
    Points rim;
    for (auto [x, y] : band)
        rim.emplace_back(x + (x < 170 ? -3.0f : 3.0f), y + (y < 78 ? -3.0f : 3.0f));
    c.fillPolygon(rim, b.dark);
    Canvas fill(341, 157);
    fill.gradientV(0, 44, 341, 70, bandTop, bandBottom);
    Canvas mask(341, 157);
    mask.fillPolygon(band, kWhite);
    for (int y = 0; y < 157; ++y)
        for (int x = 0; x < 341; ++x)
            if (mask.get(x, y).g == 255) c.set(x, y, fill.get(x, y));
    c.line(16, 50, 326, 50, 2, b.underMenu ? mix(b.base, b.light, 0.3f) : mix(b.light, kWhite, 0.6f));
    c.line(24, 108, 318, 108, 2, b.dark);
    const std::string word = words(b.word), motto = words(b.motto);
    const int wordWidth = Canvas::textWidth(word, b.wordSize);
    c.text(170 - wordWidth / 2, 79 - b.wordSize / 2 - b.wordSize / 10, word, b.wordSize, b.ink, 3,
           b.underMenu ? kBlack : b.dark);
    const int mottoWidth = Canvas::textWidth(motto, 14) + 20;
    glossyPlate(c, 170 - mottoWidth / 2, 120, mottoWidth, 22, 10, b.base, b.dark, b.dark);
    c.textCentred(170, 123, motto, 14, kWhite);
    if (b.burst)
        for (auto [x, y, r] :
             {std::tuple{24.0f, 28.0f, 9.0f}, {316.0f, 128.0f, 10.0f}, {300.0f, 24.0f, 7.0f}})
            drawGlint(c, x, y, r, kWhite);
    return c;
}

Canvas bannerSheet() {
    Canvas sheet(682, 471);
    for (std::size_t i = 0; i < kBanners.size(); ++i)
        sheet.paste(banner(kBanners[i]), static_cast<int>(i / 3) * 341, static_cast<int>(i % 3) * 157);
    return sheet;
}

// Darkens a rounded panel of the picture, for text that must stay readable on the rays.
void shadePanel(Canvas& c, int x, int y, int w, int h, int radius, float alpha) {
    Canvas mask(w, h);
    mask.fillRoundRect(0, 0, w, h, radius, kWhite);
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx)
            if (mask.get(xx, yy).g == 255) c.blend(x + xx, y + yy, Rgb{8, 6, 20}, alpha);
}

// One frame of the ability banner background: rays from behind the card, a halo, a title ribbon for
// "能力発動！", a plate for the owner's name and a dark panel for the ability's texts.
Canvas abilityFrame(Rgb bright, Rgb deep) {
    Canvas c(768, 480, deep);
    const float cx = 384, cy = 235;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 768; ++x) {
            const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / 460.0f;
            const float a = std::atan2(y - cy, x - cx);
            const bool ray = static_cast<int>(std::floor((a + kPi) / (kPi / 12))) % 2 == 0;
            Rgb col = mix(bright, deep, std::min(1.0f, d));
            if (ray) col = mix(col, kWhite, 0.12f * (1 - std::min(1.0f, d)));
            c.set(x, y, col);
        }
    c.fillCircle(cx, cy, 112, mix(bright, kWhite, 0.35f));
    c.fillCircle(cx, cy, 100, mix(bright, kWhite, 0.6f));
    c.ring(cx, cy, 116, 4, Rgb{255, 220, 90});
    c.fillRoundRect(318, 144, 132, 182, 10, Rgb{120, 80, 10});
    c.fillRoundRect(320, 146, 128, 178, 9, Rgb{255, 214, 80});
    c.fillRoundRect(324, 150, 120, 170, 8, mix(deep, kBlack, 0.3f)); // the card covers this slot
    // Title ribbon and owner plate.
    const Points ribbon{{270, 60}, {498, 60}, {484, 79}, {498, 98}, {270, 98}, {284, 79}};
    c.fillPolygon(ribbon, Rgb{120, 70, 0});
    c.fillPolygon({{276, 63}, {492, 63}, {479, 79}, {492, 95}, {276, 95}, {289, 79}}, Rgb{250, 180, 40});
    c.fillRect(290, 65, 188, 3, Rgb{255, 230, 140});
    glossyPlate(c, 296, 114, 176, 30, 12, mix(bright, kWhite, 0.2f), deep, Rgb{20, 16, 40});
    shadePanel(c, 40, 322, 688, 146, 16, 0.62f);
    c.frameRoundRect(40, 322, 688, 146, 16, 2, Rgb{255, 214, 80});
    for (auto [x, y, r] : {std::tuple{120.0f, 90.0f, 14.0f},
                           {660.0f, 140.0f, 18.0f},
                           {90.0f, 250.0f, 10.0f},
                           {690.0f, 290.0f, 11.0f},
                           {580.0f, 60.0f, 9.0f}})
        drawGlint(c, x, y, r, Rgb{255, 250, 210});
    return c;
}

} // namespace

void generateBanners(Output& out) {
    out.picture("sys02", bannerSheet());
    Canvas bgf(768, 960);
    bgf.paste(abilityFrame(Rgb{110, 190, 255}, Rgb{14, 30, 90}), 0, 0);
    bgf.paste(abilityFrame(Rgb{255, 130, 120}, Rgb{80, 8, 24}), 0, 480);
    out.picture("bgf", bgf);
    out.picture("bg00", Canvas(768, 480, kBlack));
    out.picture("bgw", Canvas(768, 480, kWhite));
}

} // namespace assetgen
