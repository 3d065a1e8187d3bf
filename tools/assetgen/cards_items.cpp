// The item cards IC01..IC08: each sheet holds the card as it is held (x 0) and, at x 120, the same
// card spent: greyed and stamped "使用済". Every item has its own picture.
#include "cards_internal.h"
#include "generators.h"
#include "portraits.h"
#include "words.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <vector>

namespace assetgen {

namespace {

using IconPainter = void (*)(Canvas&);

// Icons are painted at twice the window size (216x188) and reduced, which smooths their edges.
constexpr int kIconW = 216, kIconH = 188;

// Strokes every edge, including the closing one from the last point back to the first, at twice w
// before filling. The fill then covers the inner half of each stroke, leaving about w pixels of
// outline outside.
void outlinedPoly(Canvas& c, const Points& pts, Rgb fill, Rgb line, float w = 3) {
    for (std::size_t i = 0; i < pts.size(); ++i) {
        auto a = pts[i], b = pts[(i + 1) % pts.size()];
        c.line(a.first, a.second, b.first, b.second, w * 2, line);
    }
    c.fillPolygon(pts, fill);
}

void outlinedEllipse(Canvas& c, float x, float y, float rx, float ry, Rgb fill, Rgb line, float w = 3) {
    // The outline is the same ellipse grown by w on both radii, so w pixels of it remain around
    // the fill.
    c.fillEllipse(x, y, rx + w, ry + w, line);
    c.fillEllipse(x, y, rx, ry, fill);
}

Points rect(float x0, float y0, float x1, float y1) {
    // Corners run clockwise from the top left, the order outlinedPoly and fillPolygon receive them
    // in.
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

void paintJam(Canvas& c) {
    const Rgb glass{120, 140, 170}, jam{205, 28, 62};
    outlinedPoly(c, {{62, 74}, {154, 74}, {160, 92}, {160, 164}, {150, 176}, {66, 176}, {56, 164}, {56, 92}},
                 jam, glass);
    // A pale stripe down the left of the jar suggests light on the glass.
    c.fillPolygon({{66, 84}, {76, 84}, {76, 166}, {66, 160}}, Rgb{240, 120, 140});
    outlinedPoly(c, rect(76, 104, 140, 148), Rgb{255, 250, 240}, Rgb{200, 60, 80}, 2);
    drawEmblem(c, Emblem::Strawberry, 108, 126, 18, Rgb{230, 40, 70}, Rgb{120, 20, 40});
    // A gingham cloth tied over the lid.
    outlinedPoly(c, {{44, 56}, {172, 56}, {164, 80}, {52, 80}}, kWhite, Rgb{180, 30, 50});
    // A checker on an 8 by 2 grid: squares 13x10 on a 15x11 step, painted where i+j is even, so
    // white shows between them.
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 2; ++j)
            if ((i + j) % 2 == 0)
                c.fillPolygon(rect(50 + i * 15.0f, 58 + j * 11.0f, 63 + i * 15.0f, 68 + j * 11.0f),
                              Rgb{225, 50, 70});
    // The string tying the cloth, with a knot drawn as the small ellipse at its left end.
    c.line(56, 82, 160, 82, 4, Rgb{120, 80, 40});
    outlinedEllipse(c, 60, 84, 7, 5, Rgb{230, 200, 120}, Rgb{120, 80, 40}, 2);
}

// One face of a die as a quadrilateral; (u, v) in 0..1 picks a point on it.
struct Face {
    std::pair<float, float> a, b, c, d; // corners in order
    std::pair<float, float> at(float u, float v) const {
        // Bilinear: u goes from a to b along the top edge and from d to c along the bottom, and v
        // blends top to bottom. (0,0) gives a, (0,1) gives d, and (0.5,0.5) the mean of all four
        // corners.
        const float x = (1 - v) * ((1 - u) * a.first + u * b.first) + v * ((1 - u) * d.first + u * c.first);
        const float y =
            (1 - v) * ((1 - u) * a.second + u * b.second) + v * ((1 - u) * d.second + u * c.second);
        return {x, y};
    }
};

void pips(Canvas& c, const Face& f, int count, float r, Rgb colour) {
    static const std::array<std::vector<std::pair<float, float>>, 6> kLayouts{{
        {{0.5f, 0.5f}},
        {{0.25f, 0.25f}, {0.75f, 0.75f}},
        {{0.22f, 0.22f}, {0.5f, 0.5f}, {0.78f, 0.78f}},
        {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}},
        {{0.22f, 0.22f}, {0.78f, 0.22f}, {0.5f, 0.5f}, {0.22f, 0.78f}, {0.78f, 0.78f}},
        {{0.25f, 0.2f}, {0.75f, 0.2f}, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.25f, 0.8f}, {0.75f, 0.8f}},
    }};
    // count picks layout count-1, so it must be 1..6; the calls in paintDice pass only such
    // values.
    for (auto [u, v] : kLayouts[static_cast<std::size_t>(count - 1)]) {
        auto p = f.at(u, v);
        // Pips are 0.8 as tall as wide, a slight squash for the tilted faces.
        c.fillEllipse(p.first, p.second, r, r * 0.8f, colour);
    }
}

void paintDie(Canvas& c, float cx, float cy, float s, Rgb body, Rgb pip, std::array<int, 3> faces) {
    const Rgb line = mix(body, kBlack, 0.6f);
    // The outline of an isometric cube: top and bottom points at cy∓s, sides at ±0.9s, and mid,
    // the centre, as the near corner where the three faces meet.
    const std::pair<float, float> top{cx, cy - s}, left{cx - s * 0.9f, cy - s * 0.5f},
        right{cx + s * 0.9f, cy - s * 0.5f}, mid{cx, cy}, bl{cx - s * 0.9f, cy + s * 0.5f},
        br{cx + s * 0.9f, cy + s * 0.5f}, bottom{cx, cy + s};
    // Each face lists its corners in order around it, so Face::at maps (0,0) to the first corner.
    const Face topFace{left, top, right, mid}, leftFace{left, mid, bottom, bl},
        rightFace{mid, right, br, bottom};
    outlinedPoly(c, {top, right, br, bottom, bl, left}, body, line, 2.5f);
    // The top face is lightened and the right face darkened, while the left keeps the body colour,
    // giving three visible shades.
    c.fillPolygon({left, top, right, mid}, mix(body, kWhite, 0.35f));
    c.fillPolygon({mid, right, br, bottom}, mix(body, kBlack, 0.12f));
    c.line(left.first, left.second, mid.first, mid.second, 2, line);
    c.line(mid.first, mid.second, right.first, right.second, 2, line);
    c.line(mid.first, mid.second, bottom.first, bottom.second, 2, line);
    // A one on top gets a red pip. Top pips are 0.11 of s against 0.09 on the sides.
    pips(c, topFace, faces[0], s * 0.11f, faces[0] == 1 ? Rgb{220, 30, 40} : pip);
    pips(c, leftFace, faces[1], s * 0.09f, pip);
    pips(c, rightFace, faces[2], s * 0.09f, pip);
}

void paintDice(Canvas& c) {
    // The smaller dark die is painted first so the larger white die in front overlaps it.
    paintDie(c, 144, 116, 40, Rgb{50, 40, 60}, kWhite, {5, 3, 6});
    paintDie(c, 80, 104, 50, Rgb{250, 250, 250}, Rgb{40, 40, 50}, {1, 2, 3});
    drawGlint(c, 40, 40, 12, Rgb{255, 240, 120});
    drawGlint(c, 178, 56, 9, Rgb{255, 240, 120});
}

void paintTaiyaki(Canvas& c) {
    const Rgb crust{222, 156, 64}, line{130, 72, 20};
    // The tail goes first so the body drawn next covers its joint.
    outlinedPoly(c, {{150, 96}, {196, 58}, {190, 100}, {198, 142}}, crust, line);
    Points body;
    // 41 points from angle 0 to 2π close the outline. The factor 1-0.25cos a makes the body 1.25
    // times as tall at the head on the left (cos -1) and 0.75 at the tail end (cos 1).
    for (int i = 0; i <= 40; ++i) {
        const float a = kPi * 2 * i / 40;
        body.emplace_back(96 + 72 * std::cos(a), 100 + 46 * std::sin(a) * (1 - 0.25f * std::cos(a)));
    }
    outlinedPoly(c, body, crust, line);
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 4; ++k) {
            const float x = 90 + k * 18.0f, y = 80 + row * 18.0f;
            // Each scale is a small arc bulging 12 pixels downward, drawn as joined line segments;
            // four per row, three rows.
            Points scale = quadCurve({x, y}, {x + 9, y + 12}, {x + 18, y}, 6);
            for (std::size_t i = 0; i + 1 < scale.size(); ++i)
                c.line(scale[i].first, scale[i].second, scale[i + 1].first, scale[i + 1].second, 2.5f,
                       mix(crust, line, 0.6f));
        }
    c.fillEllipse(70, 78, 16, 8, mix(crust, kWhite, 0.35f));
    // The eye is a white disc with a pupil offset 2 pixels to the right. The short line below is
    // the mouth.
    outlinedEllipse(c, 52, 92, 8, 8, kWhite, line, 2.5f);
    c.fillCircle(54, 92, 4, line);
    c.line(46, 114, 58, 118, 3, line);
    for (float x : {80.0f, 104.0f, 128.0f}) {
        Points steam = quadCurve({x, 44}, {x + 10, 32}, {x, 20}, 8);
        for (std::size_t i = 0; i + 1 < steam.size(); ++i)
            c.line(steam[i].first, steam[i].second, steam[i + 1].first, steam[i + 1].second, 3, kWhite);
    }
}

void paintCurry(Canvas& c) {
    for (int i = 0; i < 14; ++i) { // the "deadly" aura behind the plate
        // Angles run from π to 2π, where sin is negative, so all 14 spikes point upward from
        // behind the plate. Their colours alternate.
        const float a = kPi + kPi * i / 13;
        c.fillPolygon({{108 + 60 * std::cos(a - 0.1f), 120 + 40 * std::sin(a - 0.1f)},
                       {108 + 104 * std::cos(a), 120 + 90 * std::sin(a)},
                       {108 + 60 * std::cos(a + 0.1f), 120 + 40 * std::sin(a + 0.1f)}},
                      i % 2 ? Rgb{255, 90, 40} : Rgb{255, 190, 50});
    }
    outlinedEllipse(c, 108, 134, 96, 40, Rgb{250, 250, 252}, Rgb{130, 130, 150});
    c.fillEllipse(108, 130, 78, 30, Rgb{235, 236, 244});
    outlinedEllipse(c, 76, 124, 38, 22, kWhite, Rgb{190, 190, 200}, 2);
    // The brown ellipse is the curry on the right of the plate; the white one at its left is the
    // rice.
    outlinedEllipse(c, 138, 130, 50, 24, Rgb{176, 96, 28}, Rgb{110, 56, 10}, 2);
    for (auto [x, y, col] : {std::tuple{124.0f, 126.0f, Rgb{250, 140, 40}},
                             {150.0f, 134.0f, Rgb{250, 220, 110}},
                             {140.0f, 120.0f, Rgb{160, 70, 50}},
                             {162.0f, 124.0f, Rgb{250, 140, 40}}})
        c.fillEllipse(x, y, 7, 5, col);
    // A spoon: a thick handle line with its bowl resting in the curry.
    c.line(168, 104, 204, 72, 6, Rgb{190, 196, 210});
    c.fillEllipse(162, 110, 10, 7, Rgb{200, 206, 220});
}

void paintBook(Canvas& c) {
    for (int i = 0; i < 3; ++i) {
        // Three curling wisps above the book, 44 pixels apart, each a curve drawn as segments.
        Points wisp = quadCurve({60 + i * 44.0f, 40}, {80 + i * 44.0f, 24}, {64 + i * 44.0f, 6}, 10);
        for (std::size_t k = 0; k + 1 < wisp.size(); ++k)
            c.line(wisp[k].first, wisp[k].second, wisp[k + 1].first, wisp[k + 1].second, 5,
                   Rgb{190, 140, 240});
    }
    // The page block is drawn first and offset right and down, so the cover drawn next leaves its
    // edge showing.
    outlinedPoly(c, {{46, 58}, {156, 46}, {176, 150}, {66, 166}}, Rgb{250, 240, 210}, Rgb{60, 30, 80});
    outlinedPoly(c, {{36, 52}, {148, 40}, {166, 146}, {56, 160}}, Rgb{82, 36, 128}, Rgb{40, 16, 60});
    // A dark spine along the cover's left edge.
    c.line(44, 56, 62, 158, 8, Rgb{60, 24, 96});
    drawEmblem(c, Emblem::Pentagram, 108, 100, 36, Rgb{250, 200, 70}, Rgb{120, 80, 10});
    for (auto [x, y] : {std::pair{40.0f, 56.0f}, {146.0f, 44.0f}, {162.0f, 142.0f}, {58.0f, 156.0f}})
        c.fillCircle(x, y, 6, Rgb{250, 200, 70});
}

void paintLevelUpper(Canvas& c) {
    const Rgb glass{110, 140, 170}, liquid{80, 220, 110};
    // Neck first, then the cork over its mouth, then the round body, which covers the neck's lower
    // end.
    outlinedPoly(c, rect(92, 30, 124, 84), Rgb{220, 240, 250}, glass);
    outlinedPoly(c, rect(86, 24, 130, 36), Rgb{200, 150, 90}, Rgb{120, 80, 40}, 2);
    outlinedEllipse(c, 108, 130, 52, 48, Rgb{220, 240, 250}, glass);
    c.fillEllipse(108, 142, 46, 34, liquid);
    // A flat strip across the liquid's top gives it a level surface inside the round flask.
    c.fillPolygon({{62, 138}, {154, 138}, {150, 150}, {66, 150}}, liquid);
    c.fillEllipse(86, 112, 10, 16, kWhite);
    // A big arrow rising out of the flask.
    outlinedPoly(c, {{108, 96}, {140, 132}, {122, 132}, {122, 168}, {94, 168}, {94, 132}, {76, 132}},
                 Rgb{255, 230, 70}, Rgb{170, 110, 0});
    for (auto [x, y, r] : {std::tuple{40.0f, 60.0f, 10.0f}, {176.0f, 84.0f, 12.0f}, {170.0f, 36.0f, 7.0f}})
        drawGlint(c, x, y, r, Rgb{255, 250, 180});
}

Points octagon(float cx, float cy, float r) {
    Points pts;
    for (int i = 0; i < 8; ++i) {
        // Starting at π/8 puts flat edges at the top, bottom and sides instead of a vertex on top.
        const float a = kPi / 8 + i * kPi / 4;
        pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return pts;
}

void paintAtField(Canvas& c) {
    for (int i = 0; i < 5; ++i) {
        // Radii 86, 69, 52, 35 and 18, drawn largest first so each smaller ring sits on the last,
        // in alternating colours, with a white core of 12 at the centre.
        const float r = 86 - i * 17.0f;
        outlinedPoly(c, octagon(108, 96, r), i % 2 == 0 ? Rgb{255, 150, 40} : Rgb{255, 214, 120},
                     Rgb{190, 80, 10}, 2);
    }
    c.fillPolygon(octagon(108, 96, 12), kWhite);
}

void paintLance(Canvas& c) {
    const Rgb red{200, 30, 40}, dark{90, 10, 20};
    // Two strands twisted into one shaft.
    for (int strand = 0; strand < 2; ++strand) {
        Points pts;
        for (int i = 0; i <= 40; ++i) {
            const float t = i / 40.0f;
            // The shaft runs from (24, 176) to (154, 46). Each strand is pushed along (0.7, 0.7)
            // by a sine, the two π apart, so they cross wherever the sine is zero, six times along
            // the shaft.
            const float x = 24 + t * 130, y = 176 - t * 130;
            const float off = 5 * std::sin(t * 18 + strand * kPi);
            pts.emplace_back(x + off * 0.7f, y + off * 0.7f);
        }
        for (std::size_t k = 0; k + 1 < pts.size(); ++k)
            c.line(pts[k].first, pts[k].second, pts[k + 1].first, pts[k + 1].second, 7, strand ? red : dark);
    }
    // The forked head.
    outlinedPoly(c, {{150, 50}, {196, 10}, {172, 46}, {184, 34}, {160, 62}}, red, dark, 2.5f);
    outlinedPoly(c, {{150, 50}, {206, 24}, {168, 56}, {176, 58}, {158, 64}}, red, dark, 2.5f);
    drawGlint(c, 60, 60, 12, Rgb{255, 230, 230});
}

struct ItemLook {
    IconPainter paint;
    Rgb tint;
};

// Indexed by item number minus one, the same numbering as kItemCaptions and itemPrint.
constexpr std::array<ItemLook, kItemCount> kItemLooks{{
    {paintJam, {255, 160, 180}},        // 1
    {paintDice, {150, 176, 230}},       // 2
    {paintTaiyaki, {250, 206, 130}},    // 3
    {paintCurry, {255, 170, 110}},      // 4
    {paintBook, {180, 140, 230}},       // 5
    {paintLevelUpper, {140, 225, 150}}, // 6
    {paintAtField, {255, 190, 120}},    // 7
    {paintLance, {235, 120, 120}},      // 8
}};

Canvas itemArt(int number) {
    // number must be 1..kItemCount, or the lookup leaves the array.
    const ItemLook& look = kItemLooks[static_cast<std::size_t>(number - 1)];
    Canvas big(kIconW, kIconH, kWhite);
    big.gradientV(0, 0, kIconW, kIconH, mix(look.tint, kWhite, 0.75f), mix(look.tint, kWhite, 0.2f));
    // Ten rays 36° apart, each 0.25 radians wide, fan out from the icon centre. At 300 long they
    // pass every corner of the 216x188 icon (the farthest is about 142 away).
    for (int i = 0; i < 10; ++i) { // soft rays from the centre
        const float a = i * kPi / 5;
        big.fillPolygon({{108, 96},
                         {108 + 300 * std::cos(a), 96 + 300 * std::sin(a)},
                         {108 + 300 * std::cos(a + 0.25f), 96 + 300 * std::sin(a + 0.25f)}},
                        mix(look.tint, kWhite, 0.62f));
    }
    // The item's painter draws over the rays at full size, before the reduction.
    look.paint(big);
    Canvas art(108, 94, kWhite);
    // The picture is halved from 216x188 to 108x94, the size of the card's art window.
    art.pasteScaled(big, 0, 0, 108, 94, false);
    Canvas mask(108, 94);
    mask.fillRoundRect(0, 0, 108, 94, 5, kWhite);
    // The mask turns pixels outside a radius-5 rounded rectangle into kMagenta, rounding the art's
    // corners.
    for (int y = 0; y < 94; ++y)
        for (int x = 0; x < 108; ++x)
            if (mask.get(x, y).g == 0) art.set(x, y, kMagenta);
    return art;
}

void drawKindGem(Canvas& c, int kind) {
    // Kinds 0, 1 and 2 select purple, blue and red, in the order of kKindLabels, so kind must be
    // 0..2.
    static constexpr std::array<Rgb, 3> kColours{{{156, 70, 214}, {56, 116, 230}, {226, 56, 60}}};
    const Rgb col = kColours[static_cast<std::size_t>(kind)];
    c.fillCircle(13, 13, 12, mix(col, kBlack, 0.5f));
    c.fillCircle(13, 13, 10.5f, col);
    c.fillEllipse(10, 9, 6, 3.5f, mix(col, kWhite, 0.5f));
    // The label is centred in a 22x20 box within the 26-pixel gem, shrinking from 14 if it is too
    // wide.
    textInBox(c, 2, 3, 22, 20, kKindLabels[static_cast<std::size_t>(kind)], 14, kWhite, 1,
              mix(col, kBlack, 0.5f));
}

Canvas itemFace(int number) {
    const ItemPrint& item = itemPrint(number);
    const Palette p = itemPalette();
    Canvas c(kCardW, kCardH);
    drawCardFrame(c, 0, 0, p, false);
    // The dark rectangle is 2 pixels larger than the 108x94 art, so pasting the art 1 in leaves a
    // 1-pixel frame.
    c.fillRoundRect(5, 23, 110, 96, 6, p.dark);
    c.paste(itemArt(number), 6, 24);
    drawPlate(c, 24, 4, 92, 17, Rgb{255, 252, 244}, p.dark);
    textInBox(c, 28, 4, 86, 17, item.name, 12, kCardInk);
    drawKindGem(c, item.kind);
    // A dark band labels the card as an item card, where a character card shows its ability.
    drawPlate(c, 6, 121, 108, 15, p.dark, mix(p.dark, kBlack, 0.3f));
    textInBox(c, 8, 121, 104, 15, words(lcq::Msg("picture:item:label", "アイテムカード")), 10, kWhite);
    drawPlate(c, 6, 138, 108, 26, Rgb{255, 250, 236}, p.dark);
    // The caption shrinks to fit the 26-pixel box. An item without a caption leaves the plate
    // empty.
    textInBox(c, 8, 138, 104, 26, item.effect, 12, kCardInk);
    return c;
}

} // namespace

void generateItemCards(Output& out) {
    for (int n = 1; n <= kItemCount; ++n) {
        // The face is drawn once. The spent version is a copy, so both halves share identical art.
        const Canvas face = itemFace(n);
        Canvas sheet(2 * kCardW, kCardH);
        sheet.paste(face, 0, 0);
        Canvas used = face;
        // Greys the copy before stamping, so the red stamp keeps its colour.
        used.greyOut(0, 0, kCardW, kCardH, 0.78f);
        // The stamp is centred over the art at (60, 76) and tilted -18 degrees.
        drawStamp(used, 60, 76, words(lcq::Msg("picture:stamp:used", "使用済")), 20, -18);
        sheet.paste(used, kCardW, 0);
        char name[32]; // room for any int the format could print
        // Two digits give IC01 to IC08.
        std::snprintf(name, sizeof name, "IC%02d", n);
        out.picture(name, sheet);
    }
}

} // namespace assetgen
