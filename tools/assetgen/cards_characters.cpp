// The character cards: the printed faces CC01..CC28, the field pictures C01..C28 (the player's,
// facing right) and C01e..C28e (the COM's, facing left) with the powered-up ＫＴＺ-０９, and the
// sheet of bracket portraits sys22.
#include "cards_internal.h"
#include "generators.h"
#include "portraits.h"
#include "words.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>

namespace assetgen {

namespace {

constexpr int kFieldNameHeight = 20; // the field picture's name plate, at its top

std::string twoDigits(const char* prefix, int n, const char* suffix = "") {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%02d%s", prefix, n, suffix);
    return buf;
}

// Turns the corners outside a rounded rectangle of the whole canvas transparent.
void roundCorners(Canvas& c, int radius) {
    Canvas mask(c.width(), c.height());
    mask.fillRoundRect(0, 0, c.width(), c.height(), radius, kWhite);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (mask.get(x, y).g == 0) c.set(x, y, kMagenta);
}

// The backdrop behind a portrait: a soft gradient in the emblem's colour, rays, and the emblem itself
// as a pale watermark.
Canvas artBackdrop(int number, int w, int h) {
    const Emblem emblem = emblemOf(number);
    const Rgb tint = number == 0 ? Rgb{255, 190, 80} : emblemColour(emblem);
    Canvas art(w, h, kWhite);
    art.gradientV(0, 0, w, h, mix(tint, kWhite, 0.78f), mix(tint, kWhite, 0.42f));
    const float ox = w * 0.8f, oy = -h * 0.1f;
    for (int i = 0; i < 7; ++i) {
        const float a0 = 1.75f + i * 0.26f, a1 = a0 + 0.12f;
        const float len = static_cast<float>(w + h) * 1.5f;
        art.fillPolygon({{ox, oy},
                         {ox + len * std::cos(a0), oy + len * std::sin(a0)},
                         {ox + len * std::cos(a1), oy + len * std::sin(a1)}},
                        mix(tint, kWhite, 0.7f));
    }
    if (number > 0) {
        Canvas mark(w, h);
        drawEmblem(mark, emblem, w * 0.74f, h * 0.36f, h * 0.36f, tint, mix(tint, kBlack, 0.3f));
        art.pasteBlended(mark, 0, 0, 0.22f);
    }
    return art;
}

Canvas artWindow(int number, const Canvas& portrait, int w, int h, bool sparkle) {
    Canvas art = artBackdrop(number, w, h);
    const Region r = kHeadAndShoulders;
    // A window shorter than the head and shoulders keeps more of the head than of the shoulders.
    const int shown = r.h * w / r.w;
    const int top = h >= shown ? h - shown : (h - shown) / 3;
    art.pasteScaled(portrait.cropped(r.x, r.y, r.w, r.h), 0, top, w, shown);
    if (sparkle)
        for (auto [x, y, s] : {std::tuple{10.0f, 12.0f, 5.0f}, {98.0f, 70.0f, 4.0f}, {16.0f, 58.0f, 3.0f}})
            drawGlint(art, x, y, s, kWhite);
    roundCorners(art, 5);
    return art;
}

void drawCostGem(Canvas& c, int cost) {
    c.fillCircle(13, 13, 12, Rgb{120, 70, 10});
    c.fillCircle(13, 13, 10.5f, Rgb{250, 190, 40});
    c.fillEllipse(10, 9, 6, 4, Rgb{255, 232, 150});
    c.fillCircle(13, 14, 7.5f, Rgb{238, 160, 20});
    c.textCentred(13, 4, std::to_string(cost), 16, kWhite, 1, Rgb{110, 50, 0});
}

void drawRarityBadge(Canvas& c, int cx, int cy, Rarity rarity) {
    static constexpr std::array<Rgb, 4> kFills{
        {{250, 200, 50}, {200, 208, 222}, {212, 132, 72}, {112, 160, 190}}};
    static constexpr std::array<const char*, 4> kLetters{"S", "A", "B", "C"};
    const auto i = static_cast<std::size_t>(rarity);
    if (rarity == Rarity::S)
        for (int k = 0; k < 12; ++k) { // a rainbow ring of twelve sectors
            const float a = k * 3.14159f / 6;
            static constexpr std::array<Rgb, 6> kHues{{{255, 80, 80},
                                                       {255, 200, 60},
                                                       {120, 230, 90},
                                                       {60, 200, 240},
                                                       {110, 110, 255},
                                                       {230, 90, 230}}};
            c.fillPolygon({{static_cast<float>(cx), static_cast<float>(cy)},
                           {cx + 13 * std::cos(a), cy + 13 * std::sin(a)},
                           {cx + 13 * std::cos(a + 0.53f), cy + 13 * std::sin(a + 0.53f)}},
                          kHues[static_cast<std::size_t>(k % 6)]);
        }
    c.fillCircle(static_cast<float>(cx), static_cast<float>(cy), 10, kCardInk);
    c.fillCircle(static_cast<float>(cx), static_cast<float>(cy), 8.5f, kFills[i]);
    c.fillEllipse(cx - 2.0f, cy - 4.0f, 5, 2.5f, mix(kFills[i], kWhite, 0.5f));
    c.textCentred(cx, cy - 9, kLetters[i], 15, kWhite, 1, kCardInk);
}

// The face's rows from the top: the name, the art window with the series and rarity over its foot, the
// ability, the two BP boxes, and a footer the same on every card of a series. The showcase's sold-out
// tag stands over the footer (y 146 to 168), so it hides nothing that tells one card from another.
constexpr int kArtTop = 23, kArtHeight = 80;
constexpr int kAbilityTop = 105;
constexpr int kBpTop = 121, kBpHeight = 24;
constexpr int kFooterTop = 148;

void drawBpBox(Canvas& c, int x, const char* level, int bp, Rgb fill, const Palette& p) {
    drawPlate(c, x, kBpTop, 53, kBpHeight, fill, p.dark);
    c.textCentred(x + 26, kBpTop + 1, std::string(level) + " BP", 8, p.dark);
    c.textCentred(x + 26, kBpTop + 9, bp > 0 ? std::to_string(bp) : "―", 13, kCardInk);
}

void drawFooter(Canvas& c, const Palette& p) {
    drawPlate(c, 6, kFooterTop, 108, 16, mix(p.light, kWhite, 0.45f), p.dark);
    c.textCentred(60, kFooterTop + 2, words(lcq::Msg("picture:card:footer", "ＬＵＭＩＮＡＳ ＣＡＲＤ")), 9,
                  p.dark);
}

Canvas characterFace(int number, const Canvas& portrait) {
    const CharacterPrint& card = characterPrint(number);
    const Palette p = seriesPalette(card.series);
    const bool rare = card.rarity == Rarity::S;
    Canvas c(kCardW, kCardH);
    drawCardFrame(c, 0, 0, p, rare);
    c.fillRoundRect(5, kArtTop, 110, kArtHeight + 2, 6, p.dark);
    c.paste(artWindow(number, portrait, 108, kArtHeight, rare), 6, kArtTop + 1);
    const int foot = kArtTop + kArtHeight - 13;
    drawPlate(c, 8, foot, 30, 11, p.dark, kWhite);
    textInBox(c, 8, foot, 30, 11, kSeriesLabels[static_cast<std::size_t>(card.series - 1)], 8, kWhite);
    drawRarityBadge(c, 102, foot - 1, card.rarity);
    drawPlate(c, 24, 4, 92, 17, Rgb{255, 252, 244}, p.dark);
    textInBox(c, 28, 4, 86, 17, card.name, 12, kCardInk);
    drawCostGem(c, card.cost);
    drawPlate(c, 6, kAbilityTop, 108, 15, mix(p.light, kWhite, 0.6f), p.dark);
    textInBox(c, 8, kAbilityTop, 104, 15, card.ability, 10, kCardInk);
    drawBpBox(c, 6, "LV1", card.bpLv1, Rgb{240, 248, 255}, p);
    drawBpBox(c, 61, "LV2", card.bpLv2, Rgb{255, 246, 214}, p);
    drawFooter(c, p);
    return c;
}

// Grows the figure by a white border and a thin dark line, like a die-cut sticker, so that it stands
// out on every stage.
void stickerOutline(Canvas& c, Rgb line) {
    auto near = [&](const Canvas& src, int x, int y, int r) {
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                if (dx * dx + dy * dy > r * r + 1) continue;
                Rgb p = src.get(x + dx, y + dy);
                if (!(p.r == 255 && p.g == 0 && p.b == 255)) return true;
            }
        return false;
    };
    const Canvas src = c;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            Rgb p = src.get(x, y);
            if (!(p.r == 255 && p.g == 0 && p.b == 255)) continue;
            if (near(src, x, y, 2))
                c.set(x, y, kWhite);
            else if (near(src, x, y, 3))
                c.set(x, y, line);
        }
}

// On the field four cards of a side overlap: the cards in front cover the lower part of those behind,
// and the BP plates stand under every card. Only the top of each picture stays in view in every slot,
// so the name plate rides there, over the figure's head.
Canvas fieldPicture(int number, const Canvas& portrait, bool faceLeft, bool powered) {
    const CharacterPrint& card = characterPrint(number);
    const Palette p = seriesPalette(card.series);
    // The figure is reduced first and turned afterwards, so that both sides get the same pixels.
    Canvas c(kCardW, kCardH);
    c.pasteScaled(portrait, 6, kFieldNameHeight + 1, 108, 151);
    if (faceLeft) c = c.mirrored();
    stickerOutline(c, p.dark);
    const Rgb ribbon = powered ? Rgb{240, 170, 30} : p.base;
    drawPlate(c, 4, 0, 112, kFieldNameHeight - 1, ribbon, p.dark);
    c.fillRect(8, 2, 104, 5, mix(ribbon, kWhite, 0.35f));
    textInBox(c, 6, 0, 108, kFieldNameHeight - 1, card.name, 12, kWhite, 1, p.dark);
    if (powered) {
        drawGlint(c, 12, 10, 6, Rgb{255, 240, 120});
        drawGlint(c, 108, 8, 5, Rgb{255, 240, 120});
    }
    return c;
}

// One 90x90 bracket portrait: the head on its backdrop inside a series-coloured rounded frame.
Canvas bracketPortrait(int number, const Canvas& portrait) {
    const Palette p = number == 0 ? itemPalette() : seriesPalette(characterPrint(number).series);
    Canvas cell(90, 90);
    cell.fillRoundRect(0, 0, 90, 90, 12, p.dark);
    cell.fillRoundRect(2, 2, 86, 86, 10, p.base);
    Canvas art = artBackdrop(number, 80, 80);
    const Region r = kHeadSquare;
    art.pasteScaled(portrait.cropped(r.x, r.y, r.w, r.h), 0, 0, 80, 80);
    roundCorners(art, 7);
    cell.fillRoundRect(4, 4, 82, 82, 8, p.dark);
    cell.paste(art, 5, 5);
    cell.frameRoundRect(2, 2, 86, 86, 10, 1, mix(p.light, kWhite, 0.4f));
    return cell;
}

// The spare last cell: a hooded stranger with a question mark.
Canvas mysteryPortrait() {
    Canvas cell(90, 90);
    cell.fillRoundRect(0, 0, 90, 90, 12, Rgb{30, 30, 50});
    cell.fillRoundRect(2, 2, 86, 86, 10, Rgb{70, 72, 110});
    cell.gradientV(6, 6, 78, 78, Rgb{100, 104, 150}, Rgb{50, 52, 86});
    cell.fillEllipse(45, 40, 20, 22, Rgb{30, 30, 52});
    cell.fillEllipse(45, 86, 32, 24, Rgb{30, 30, 52});
    cell.textCentred(45, 24, "？", 28, Rgb{230, 232, 255}, 2, Rgb{30, 30, 52});
    roundCorners(cell, 12);
    return cell;
}

} // namespace

void generateCharacterCards(Output& out) {
    for (int n = 1; n <= kCharacterCount; ++n) {
        const Canvas portrait = drawPortrait(n);
        out.picture(twoDigits("CC", n), characterFace(n, portrait));
        out.picture(twoDigits("C", n), fieldPicture(n, portrait, false, false));
        out.picture(twoDigits("C", n, "e"), fieldPicture(n, portrait, true, false));
    }
    const Canvas powered = drawPortrait(12, true);
    out.picture("C12b", fieldPicture(12, powered, false, true));
    out.picture("C12be", fieldPicture(12, powered, true, true));
}

void generatePortraitSheet(Output& out) {
    Canvas sheet(900, 270);
    for (int cell = 0; cell < 30; ++cell) {
        const int x = (cell % 10) * 90, y = (cell / 10) * 90;
        sheet.paste(cell <= kCharacterCount ? bracketPortrait(cell, drawPortrait(cell)) : mysteryPortrait(),
                    x, y);
    }
    out.picture("sys22", sheet);
}

} // namespace assetgen
