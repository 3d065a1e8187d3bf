// The small pieces of the battle screen: digits, characters-left counters, life icons, BP plates,
// the AT-field icon, the card shadow and the battle's buttons.
#include "battle_art_internal.h"
#include "cards_internal.h"
#include "generators.h"
#include "portraits.h"
#include "words.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

namespace assetgen {

namespace {

// Dark navy used for glyph edges, plate rims and the card counters' backing.
constexpr Rgb kHudNavy{26, 24, 60};

// A glyph with a dark edge whose body runs from white at the top to gold at the bottom, cut out of
// its box and centred in a cell.
void gradientGlyph(Canvas& cell, std::string_view glyph, int size, int edge) {
    // A canvas twice the glyph size, with the text inset by size / 2 and size / 4, so the edge is
    // not cut off before the glyph is trimmed.
    Canvas tmp(size * 2, size * 2);
    tmp.text(size / 2, size / 4, glyph, size, kWhite, edge, kHudNavy);
    // The box starts inverted; x1 stays -1 only when no pixel differs from the key colour.
    int x0 = tmp.width(), y0 = tmp.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < tmp.height(); ++y)
        for (int x = 0; x < tmp.width(); ++x)
            if (!isKey(tmp.get(x, y))) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    // An empty glyph leaves the cell untouched.
    if (x1 < 0) return;
    const int ox = (cell.width() - (x1 - x0 + 1)) / 2, oy = (cell.height() - (y1 - y0 + 1)) / 2;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Rgb p = tmp.get(x, y);
            if (isKey(p)) continue;
            // Brightness from 0 to 1. The white body gives 1 and takes the gradient fill; darker
            // edge pixels mix back towards navy.
            const float body = (p.r + p.g + p.b) / 765.0f;
            // Vertical position within the trimmed box. The max of 1 avoids dividing by zero for a
            // glyph one row high.
            const float t = static_cast<float>(y - y0) / std::max(1, y1 - y0);
            // The top 45% stays white, and below that it runs to gold. For example t 0.725 is
            // halfway to gold.
            const Rgb fill = t < 0.45f ? kWhite : mix(kWhite, Rgb{255, 196, 50}, (t - 0.45f) / 0.55f);
            cell.set(ox + x - x0, oy + y - y0, mix(kHudNavy, fill, body));
        }
}

Canvas digits() {
    Canvas sheet(250, 42);
    for (int d = 0; d < 10; ++d) {
        Canvas cell(25, 42);
        // Each digit is trimmed and centred in its own 25 by 42 cell, so narrow and wide digits
        // line up on the same pitch.
        gradientGlyph(cell, std::to_string(d), 44, 3);
        sheet.paste(cell, d * 25, 0);
    }
    return sheet;
}

// Seven little cards in a row on a plate: lit for characters left, dark and crossed for the lost.
Canvas charactersLeft(Rgb side) {
    Canvas sheet(118, 216);
    // Eight frames 27 pixels high are stacked. Frame n shows 7 - n lit cards, from seven in frame
    // 0 to none in frame 7.
    for (int frame = 0; frame < 8; ++frame) {
        const int y = frame * 27, left = 7 - frame;
        glossyPlate(sheet, 0, y, 118, 27, 8, mix(side, kBlack, 0.35f), mix(side, kBlack, 0.6f), kHudNavy);
        for (int i = 0; i < 7; ++i) {
            // Cards 13 wide on a 15-pixel pitch from x 6; the seventh ends at x 109, inside the
            // 118-wide plate.
            const int x = 6 + i * 15;
            if (i < left) {
                sheet.fillRoundRect(x, y + 4, 13, 19, 3, kWhite);
                sheet.gradientV(x + 2, y + 6, 9, 15, mix(side, kWhite, 0.45f), side);
                sheet.fillCircle(x + 6.5f, y + 13.5f, 2.5f, Rgb{255, 230, 110});
            } else {
                sheet.fillRoundRect(x, y + 4, 13, 19, 3, Rgb{70, 72, 86});
                sheet.fillRoundRect(x + 1, y + 5, 11, 17, 2, Rgb{40, 40, 52});
                sheet.line(x + 3, y + 8, x + 10, y + 19, 1.6f, Rgb{150, 60, 70});
                sheet.line(x + 10, y + 8, x + 3, y + 19, 1.6f, Rgb{150, 60, 70});
            }
        }
    }
    return sheet;
}

Points lifeHeart(float cx, float cy, float size) {
    Points pts;
    for (int i = 0; i < 48; ++i) {
        // 48 samples of a parametric heart. y is negated so the lobes are at the top; at t = pi
        // the point lies 17 units below the centre.
        const float t = 2 * 3.14159265f * i / 48;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
        // Dividing by 17 puts the bottom point exactly size below cy. With cy 15 and size 15 it is
        // at y 30.
        pts.emplace_back(cx + x / 17 * size, cy + y / 17 * size);
    }
    return pts;
}

// Two 29-pixel halves: the held heart centred at y 15 and the lost one at y 44. Each is a dark
// outline heart of size 15 under a body of size 12.5.
Canvas lifeIcons() {
    Canvas sheet(31, 58);
    // Held: a glossy red heart.
    sheet.fillPolygon(lifeHeart(15.5f, 15, 15), Rgb{90, 10, 30});
    sheet.fillPolygon(lifeHeart(15.5f, 15, 12.5f), Rgb{238, 40, 80});
    sheet.fillEllipse(10, 10, 4, 3, Rgb{255, 170, 190});
    // Lost: a dark heart broken in two.
    sheet.fillPolygon(lifeHeart(15.5f, 44, 15), Rgb{30, 30, 40});
    sheet.fillPolygon(lifeHeart(15.5f, 44, 12.5f), Rgb{90, 92, 110});
    // A zigzag of three strokes down the lower heart is the crack.
    sheet.line(15, 34, 12, 41, 2, Rgb{30, 30, 40});
    sheet.line(12, 41, 18, 46, 2, Rgb{30, 30, 40});
    sheet.line(18, 46, 14, 55, 2, Rgb{30, 30, 40});
    return sheet;
}

// BP plate cells 58x17: LV1 at x 0, LV2 at x 58; ready at y 0, tired at y 17. The number is drawn by
// the game from x 20 on, in black, so that part stays light. A tired plate reads differently at a
// glance: a dark tab with a red "休" (rest) mark in place of "Lv", and grey hatching behind the number.
Canvas bpPlates() {
    Canvas sheet(116, 34);
    for (int level = 0; level < 2; ++level)
        for (int tired = 0; tired < 2; ++tired) {
            const int x = level * 58, y = tired * 17;
            // A tired plate has the same dark tab at either level; a ready one is blue for LV1 and
            // orange for LV2.
            const Rgb tab = tired ? Rgb{52, 46, 70} : level == 0 ? Rgb{56, 116, 224} : Rgb{236, 150, 24};
            const Rgb light = tired        ? Rgb{214, 214, 224}
                              : level == 0 ? Rgb{236, 244, 255}
                                           : Rgb{255, 246, 214};
            // A red rim for tired and navy for ready. The light body inset one pixel leaves it as
            // the border.
            sheet.fillRoundRect(x, y, 58, 17, 5, tired ? Rgb{150, 30, 40} : kHudNavy);
            sheet.fillRoundRect(x + 1, y + 1, 56, 15, 4, light);
            if (tired)
                for (int k = -16; k < 56; k += 6)
                    for (int t = 0; t < 15; ++t) {
                        const int px = x + 21 + k + t, py = y + 15 - t;
                        if (px > x + 20 && px < x + 56) sheet.set(px, py, Rgb{196, 196, 210});
                    }
            // The tab's rounded rectangle gives its left corners; the fillRect after it squares
            // off its right edge against the light area.
            sheet.fillRoundRect(x + 1, y + 1, 19, 15, 4, tab);
            sheet.fillRect(x + 14, y + 1, 6, 15, tab);
            if (tired) {
                const std::string rest = words(lcq::Msg("picture:plate:tired", "休"));
                sheet.text(x + 2, y + 1, rest, fittedSize(rest, 13, 13), Rgb{255, 110, 110});
                sheet.text(x + 15, y + 7, level == 0 ? "1" : "2", 8, Rgb{200, 196, 220});
            } else {
                sheet.text(x + 2, y + 2, "Lv", 8, kWhite);
                sheet.text(x + 11, y, level == 0 ? "1" : "2", 13, kWhite, 1, mix(tab, kBlack, 0.5f));
            }
        }
    return sheet;
}

// Four octagons from radius 24 down to 6, alternately orange and pale, drawn large to small so
// each shows as a band. The pi / 8 start puts a flat edge on top.
Canvas atFieldIcon() {
    Canvas c(50, 50);
    for (int i = 0; i < 4; ++i) {
        const float r = 24 - i * 6.0f;
        Points oct;
        for (int k = 0; k < 8; ++k) {
            const float a = 3.14159265f / 8 + k * 3.14159265f / 4;
            oct.emplace_back(25 + r * std::cos(a), 25 + r * std::sin(a));
        }
        c.fillPolygon(oct, i % 2 == 0 ? Rgb{255, 140, 30} : Rgb{255, 220, 130});
    }
    c.textCentred(25, 17, "AT", 13, kWhite, 1, Rgb{150, 60, 0});
    return c;
}

Canvas shadow() {
    Canvas c(90, 19);
    c.fillEllipse(45, 9.5f, 44, 9, Rgb{24, 20, 36});
    return c;
}

// The yes and no buttons of the battle's dialogs.
Canvas dialogButtons() {
    // Two 196 by 56 plates stacked 60 apart: yes on top with a ring mark, and no below with a
    // cross mark.
    Canvas c(200, 120);
    glossyPlate(c, 2, 2, 196, 56, 14, Rgb{90, 200, 120}, Rgb{30, 130, 70}, Rgb{14, 60, 30});
    c.ring(40, 30, 15, 5, kWhite);
    const std::string yes = words(lcq::Msg("picture:dialog:yes", "はい"));
    c.textCentred(112, 16, yes, fittedSize(yes, 26, 120), kWhite, 2, Rgb{14, 60, 30});
    glossyPlate(c, 2, 62, 196, 56, 14, Rgb{236, 104, 104}, Rgb{170, 40, 50}, Rgb{80, 14, 20});
    c.line(28, 78, 52, 102, 5, kWhite);
    c.line(52, 78, 28, 102, 5, kWhite);
    const std::string no = words(lcq::Msg("picture:dialog:no", "いいえ"));
    c.textCentred(112, 76, no, fittedSize(no, 26, 120), kWhite, 2, Rgb{80, 14, 20});
    return c;
}

Canvas turnEndButton() {
    Canvas c(80, 34);
    glossyPlate(c, 0, 0, 80, 17, 6, Rgb{255, 190, 70}, Rgb{220, 110, 20}, Rgb{100, 40, 0});
    const std::string label = words(lcq::Msg("picture:turn-end", "ターンエンド"));
    // The size is fitted once and used for both states, so the label is the same size in each.
    const int size = fittedSize(label, 12, 74);
    c.textCentred(40, 1, label, size, kWhite, 1, Rgb{100, 40, 0});
    // The lower 17-pixel state is a darker plate whose label sits one pixel further right and two
    // lower.
    glossyPlate(c, 0, 17, 80, 17, 6, Rgb{190, 100, 20}, Rgb{150, 70, 10}, Rgb{80, 30, 0});
    c.textCentred(41, 19, label, size, Rgb{255, 230, 180}, 1, Rgb{80, 30, 0});
    return c;
}

Canvas pageArrows() {
    Canvas c(34, 30);
    for (int i = 0; i < 2; ++i) {
        // Two 17-pixel buttons. The left one's dir of -1 puts its tip at x + 3.5, pointing left;
        // the right one's points right.
        const float x = i * 17.0f, dir = i == 0 ? -1.0f : 1.0f;
        glossyPlate(c, static_cast<int>(x), 0, 17, 30, 5, Rgb{110, 170, 255}, Rgb{40, 90, 200}, kHudNavy);
        c.fillPolygon({{x + 8.5f + dir * 5, 15}, {x + 8.5f - dir * 4, 7}, {x + 8.5f - dir * 4, 23}}, kWhite);
    }
    return c;
}

Canvas itemButton() {
    Canvas c(67, 27);
    // The plate takes its three shades from itemPalette, and its dark shade also edges the label.
    const Palette p = itemPalette();
    glossyPlate(c, 0, 0, 67, 27, 8, p.light, p.base, p.dark);
    const std::string label = words(lcq::Msg("picture:item-button", "アイテム"));
    c.textCentred(34, 4, label, fittedSize(label, 14, 60), kWhite, 1, p.dark);
    return c;
}

} // namespace

void generateBattleHud(Output& out) {
    // Eleven pictures in all, each written under its short name.
    out.picture("no", digits());
    out.picture("cp", charactersLeft(kPlayerBlue));
    out.picture("ce", charactersLeft(kComRed));
    out.picture("hp", lifeIcons());
    out.picture("bpp", bpPlates());
    out.picture("atf", atFieldIcon());
    out.picture("sd", shadow());
    out.picture("sys01b", dialogButtons());
    out.picture("sys03", turnEndButton());
    out.picture("sys04", pageArrows());
    out.picture("sys05", itemButton());
}

} // namespace assetgen
