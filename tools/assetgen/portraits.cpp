// The characters' looks and the human figure: back hair, body and outfit, face, eyes, mouth, front
// hair and accessories, drawn in layers from back to front. The figure faces right (a three-quarter
// view): the near eye is the larger one on the left, the chin and nose lean to the right.
#include "portraits_internal.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace assetgen {

namespace {

// Three shared skin tones; each look picks one, and the ear, face, neck, neck opening and lid
// masks all fill with the look's skin so that a lid mask blends into the face around it.
constexpr Rgb kSkinLight{255, 226, 206};
constexpr Rgb kSkinFair{255, 236, 224};
constexpr Rgb kSkinTan{238, 198, 160};
// Colour of every eye line: the closed Happy arc, the upper lid stroke, the lid-mask edge and both
// lash flicks.
constexpr Rgb kLash{52, 30, 36};

using enum Species;

// Index = character number; 0 is the player.
constexpr std::array<Look, 29> kLooks{{
    {Human,
     Hair::Spiky,
     Bangs::Spiky,
     {92, 60, 40},
     Eyes::Round,
     {70, 120, 200},
     Brows::Normal,
     Mouth::Grin,
     kSkinLight,
     Outfit::Hoodie,
     {60, 110, 220},
     {225, 45, 45},
     kCap,
     false}, // 0 the player
    {Human,
     Hair::SidePonytail,
     Bangs::Spiky,
     {255, 160, 50},
     Eyes::Round,
     {210, 110, 30},
     Brows::Normal,
     Mouth::Grin,
     kSkinLight,
     Outfit::Sailor,
     {225, 70, 80},
     {255, 205, 50},
     kHairclip,
     true}, // 1
    {Human,
     Hair::Bob,
     Bangs::Swept,
     {176, 122, 80},
     Eyes::Round,
     {60, 160, 90},
     Brows::Normal,
     Mouth::Cat,
     kSkinLight,
     Outfit::Blazer,
     {70, 90, 160},
     {220, 50, 60},
     kGlasses,
     true}, // 2
    {Human,
     Hair::Hime,
     Bangs::Straight,
     {160, 205, 238},
     Eyes::Sharp,
     {40, 90, 200},
     Brows::Angry,
     Mouth::Neutral,
     kSkinFair,
     Outfit::Dress,
     {90, 130, 200},
     {210, 235, 255},
     kNone,
     false}, // 3
    {Human,
     Hair::Ponytail,
     Bangs::Spiky,
     {250, 215, 90},
     Eyes::Sharp,
     {220, 50, 50},
     Brows::Angry,
     Mouth::Fang,
     kSkinLight,
     Outfit::Jersey,
     {220, 50, 60},
     {40, 40, 50},
     kHairband,
     false}, // 4
    {Human,
     Hair::Wavy,
     Bangs::Parted,
     {62, 40, 84},
     Eyes::Sleepy,
     {170, 80, 210},
     Brows::Normal,
     Mouth::Smirk,
     kSkinFair,
     Outfit::Gothic,
     {52, 32, 72},
     {160, 70, 210},
     kWitchHat,
     false}, // 5
    {Puff,
     Hair::Short,
     Bangs::Spiky,
     {255, 190, 215},
     Eyes::Round,
     {40, 40, 60},
     Brows::Normal,
     Mouth::Smile,
     kSkinLight,
     Outfit::Dress,
     {255, 170, 205},
     {120, 200, 255},
     kNone,
     true}, // 6
    {Human,
     Hair::Short,
     Bangs::Spiky,
     {122, 72, 40},
     Eyes::Round,
     {60, 140, 60},
     Brows::Angry,
     Mouth::Grin,
     kSkinTan,
     Outfit::Jersey,
     {60, 160, 80},
     {230, 40, 40},
     kHachimaki,
     false}, // 7
    {Human,
     Hair::Bob,
     Bangs::Parted,
     {190, 172, 238},
     Eyes::Droopy,
     {50, 180, 180},
     Brows::Worried,
     Mouth::Pout,
     kSkinFair,
     Outfit::Dress,
     {120, 200, 210},
     {90, 60, 170},
     kHairband,
     false}, // 8
    {Human,
     Hair::Braids,
     Bangs::Straight,
     {205, 132, 110},
     Eyes::Happy,
     {150, 90, 60},
     Brows::Normal,
     Mouth::Smile,
     kSkinLight,
     Outfit::Maid,
     {60, 52, 74},
     {255, 130, 150},
     kHeadDress,
     true}, // 9
    {Human,
     Hair::Long,
     Bangs::Swept,
     {32, 30, 46},
     Eyes::Sharp,
     {232, 180, 40},
     Brows::Normal,
     Mouth::Smirk,
     kSkinFair,
     Outfit::Coat,
     {238, 238, 245},
     {205, 30, 55},
     kRibbon,
     false}, // 10
    {Human,
     Hair::Short,
     Bangs::Straight,
     {70, 220, 230},
     Eyes::Round,
     {0, 200, 230},
     Brows::Normal,
     Mouth::Neutral,
     kSkinFair,
     Outfit::Tech,
     {60, 70, 92},
     {0, 230, 255},
     kHeadset,
     false}, // 11
    {Robot,
     Hair::Short,
     Bangs::Spiky,
     {150, 160, 175},
     Eyes::Round,
     {255, 60, 60},
     Brows::Normal,
     Mouth::Neutral,
     kSkinLight,
     Outfit::Tech,
     {150, 160, 175},
     {255, 60, 60},
     kNone,
     false}, // 12
    {Human,
     Hair::Spiky,
     Bangs::Spiky,
     {255, 132, 30},
     Eyes::Round,
     {230, 120, 0},
     Brows::Normal,
     Mouth::Grin,
     kSkinTan,
     Outfit::Hoodie,
     {255, 200, 40},
     {40, 120, 225},
     kCap,
     false}, // 13
    {Human,
     Hair::TwinTails,
     Bangs::Spiky,
     {255, 150, 190},
     Eyes::Round,
     {230, 60, 110},
     Brows::Normal,
     Mouth::Smile,
     kSkinLight,
     Outfit::Dress,
     {255, 192, 212},
     {232, 40, 82},
     kRibbon,
     true}, // 14
    {Human,
     Hair::Long,
     Bangs::Parted,
     {165, 40, 52},
     Eyes::Sharp,
     {125, 40, 125},
     Brows::Angry,
     Mouth::Pout,
     kSkinFair,
     Outfit::Sailor,
     {44, 44, 74},
     {140, 40, 170},
     kHairclip,
     false}, // 15
    {Human,
     Hair::Bob,
     Bangs::Straight,
     {150, 210, 120},
     Eyes::Droopy,
     {70, 150, 80},
     Brows::Worried,
     Mouth::Pout,
     kSkinLight,
     Outfit::Blazer,
     {96, 124, 84},
     {240, 200, 60},
     kSprout,
     true}, // 16
    {Human,
     Hair::Wavy,
     Bangs::Parted,
     {228, 228, 242},
     Eyes::Round,
     {150, 90, 230},
     Brows::Normal,
     Mouth::Smile,
     kSkinFair,
     Outfit::Kimono,
     {242, 242, 248},
     {210, 40, 60},
     kFlower,
     false}, // 17
    {Human,
     Hair::Buns,
     Bangs::Spiky,
     {255, 220, 110},
     Eyes::Round,
     {60, 140, 230},
     Brows::Normal,
     Mouth::Grin,
     kSkinLight,
     Outfit::Sailor,
     {90, 160, 230},
     {255, 120, 150},
     kNone,
     true}, // 18
    {Human,
     Hair::SidePonytail,
     Bangs::Swept,
     {60, 142, 82},
     Eyes::Round,
     {60, 120, 60},
     Brows::Normal,
     Mouth::Smile,
     kSkinLight,
     Outfit::Blazer,
     {96, 124, 84},
     {240, 200, 60},
     kHairclip,
     false}, // 19
    {Human,
     Hair::LowTails,
     Bangs::Straight,
     {172, 122, 212},
     Eyes::Droopy,
     {120, 80, 180},
     Brows::Normal,
     Mouth::Smile,
     kSkinLight,
     Outfit::Hoodie,
     {205, 185, 242},
     {255, 255, 255},
     kGlasses,
     true}, // 20
    {Human,
     Hair::Short,
     Bangs::Swept,
     {250, 172, 112},
     Eyes::Round,
     {230, 120, 60},
     Brows::Normal,
     Mouth::Grin,
     kSkinTan,
     Outfit::Jersey,
     {250, 130, 80},
     {255, 235, 90},
     kHairband,
     false}, // 21
    {Human,
     Hair::Hime,
     Bangs::Straight,
     {72, 40, 92},
     Eyes::Sharp,
     {200, 40, 40},
     Brows::Angry,
     Mouth::Smirk,
     kSkinFair,
     Outfit::Coat,
     {42, 40, 52},
     {215, 170, 50},
     kNone,
     false}, // 22
    {Human,
     Hair::Ponytail,
     Bangs::Straight,
     {40, 50, 104},
     Eyes::Sharp,
     {50, 80, 180},
     Brows::Angry,
     Mouth::Grin,
     kSkinLight,
     Outfit::Kimono,
     {250, 250, 252},
     {60, 60, 160},
     kRibbon,
     false}, // 23
    {Bird,
     Hair::Short,
     Bangs::Spiky,
     {110, 190, 255},
     Eyes::Round,
     {30, 30, 50},
     Brows::Normal,
     Mouth::Smile,
     kSkinLight,
     Outfit::Dress,
     {110, 190, 255},
     {255, 160, 40},
     kNone,
     true}, // 24
    {Human,
     Hair::Braids,
     Bangs::Straight,
     {42, 36, 42},
     Eyes::Round,
     {90, 90, 130},
     Brows::Normal,
     Mouth::Smile,
     kSkinFair,
     Outfit::Sailor,
     {40, 52, 104},
     {232, 50, 62},
     kGlasses,
     false}, // 25
    {Human,
     Hair::Spiky,
     Bangs::Spiky,
     {140, 82, 40},
     Eyes::Round,
     {210, 90, 20},
     Brows::Angry,
     Mouth::Fang,
     kSkinTan,
     Outfit::Jersey,
     {60, 120, 230},
     {255, 255, 255},
     kGoggles,
     false}, // 26
    {Cat,
     Hair::Short,
     Bangs::Spiky,
     {250, 165, 60},
     Eyes::Sleepy,
     {120, 200, 60},
     Brows::Normal,
     Mouth::Cat,
     kSkinLight,
     Outfit::Coat,
     {40, 40, 48},
     {230, 190, 40},
     kNone,
     false}, // 27
    {Human,
     Hair::Wavy,
     Bangs::Swept,
     {40, 172, 122},
     Eyes::Round,
     {30, 180, 110},
     Brows::Normal,
     Mouth::Smile,
     kSkinFair,
     Outfit::Dress,
     {40, 122, 102},
     {240, 210, 90},
     kElfEars | kTiara,
     false}, // 28
}};

// ---- back hair -------------------------------------------------------------------------------------

Points crown(float rx = 54, float ry = 56) {
    // Upper half of an ellipse centred at (100, 98): with y growing downward, 180 to 360 degrees
    // runs from the left edge over the top (270) to the right edge. Callers append points that
    // carry the outline down the right side and back up the left, so the polygon closes at the
    // crown's left end.
    return arc(100, 98, rx, ry, 180, 360, 24);
}

// A tail of hair hanging from (ax, ay): out to the side, down, to a pointed tip.
Points tail(float ax, float ay, float side, float length, float width) {
    // Three quadratic pieces: down the outer edge to 60% of the length, round to the tip at the
    // full length, then back up the inner edge to just past the anchor on the other side. `side`
    // is -1 for a tail hanging to the left and +1 for the right; e.g. tail(52, 66, -1, 180, 26)
    // bulges out to x 10.4, reaches x 20.8 at y 174 and ends its tip at x 42.9, y 246.
    Points pts = quadCurve({ax, ay}, {ax + side * width * 1.6f, ay + length * 0.1f},
                           {ax + side * width * 1.2f, ay + length * 0.6f}, 10);
    appendPoints(pts, quadCurve({ax + side * width * 1.2f, ay + length * 0.6f},
                                {ax + side * width * 1.0f, ay + length},
                                {ax + side * width * 0.35f, ay + length}, 6));
    appendPoints(pts, quadCurve({ax + side * width * 0.35f, ay + length},
                                {ax + side * width * 0.5f, ay + length * 0.5f},
                                {ax - side * width * 0.1f, ay + length * 0.12f}, 8));
    return pts;
}

// A round hair tie with the tie colour's darker shade as its outline.
void drawTie(Pen& pen, float x, float y, Rgb colour) {
    pen.ellipseOutlined(x, y, 6, 6, colour, darker(colour));
}

// Builds one silhouette: the crown arc, then per style the right side, the hem and the left side.
// It is drawn before the neck, body and face so they cover its middle, and the tails and buns in
// the second switch are outlined on top of the back mass.
void drawBackHair(Pen& pen, const Look& look) {
    const Rgb hair = look.hairColour, line = darker(look.hairColour);
    Points back = crown();
    switch (look.hair) {
    // Long and Hime share the same sides; Hime closes with one point for a straight-cut hem, Long
    // with a zigzag of points for a ragged one.
    case Hair::Long:
    case Hair::Hime:
        appendPoints(back, {{156, 150}, {162, 210}, {164, 262}});
        if (look.hair == Hair::Hime)
            appendPoints(back, {{36, 262}});
        else
            appendPoints(back,
                         {{146, 250}, {128, 266}, {112, 252}, {92, 268}, {72, 252}, {54, 266}, {36, 262}});
        appendPoints(back, {{38, 210}, {44, 150}});
        break;
    case Hair::Wavy:
        // Wavy runs 11 points down the right side (y 110 to 260, x wobbling by 8 around 158), then
        // 7 points along the hem from x 164 to 38, then the left side in reverse order (i from 10
        // to 0) so the outline climbs back up to the crown.
        for (int i = 0; i <= 10; ++i)
            back.emplace_back(158 + 8 * std::sin(i * 1.3f), 110 + i * 15.0f);
        for (int i = 0; i <= 6; ++i)
            back.emplace_back(164 - i * 21.0f, 262 + 8 * std::sin(i * 2.1f));
        for (int i = 10; i >= 0; --i)
            back.emplace_back(42 - 8 * std::sin(i * 1.3f), 110 + i * 15.0f);
        break;
    case Hair::Bob:
        appendPoints(back, {{156, 132}, {150, 166}, {128, 172}, {72, 172}, {50, 166}, {44, 132}});
        break;
    default: // short styles: the hair ends at the nape
        appendPoints(back, {{154, 128}, {140, 146}, {60, 146}, {46, 128}});
        break;
    }
    pen.polyOutlined(back, hair, line);

    // Tails hang from anchors on the head; a negative side sends the tail out to the left, a
    // positive one to the right. Only Ponytail, SidePonytail and LowTails get ties here.
    switch (look.hair) {
    case Hair::Ponytail:
        pen.polyOutlined(tail(52, 66, -1, 180, 26), hair, line);
        drawTie(pen, 52, 66, look.accent);
        break;
    case Hair::SidePonytail:
        pen.polyOutlined(tail(148, 84, 1, 140, 22), hair, line);
        drawTie(pen, 148, 84, look.accent);
        break;
    case Hair::TwinTails:
        pen.polyOutlined(tail(54, 70, -1, 190, 28), hair, line);
        pen.polyOutlined(tail(146, 70, 1, 190, 28), hair, line);
        break;
    case Hair::LowTails:
        pen.polyOutlined(tail(58, 136, -1, 110, 16), hair, line);
        pen.polyOutlined(tail(144, 136, 1, 110, 16), hair, line);
        drawTie(pen, 58, 136, look.accent);
        drawTie(pen, 144, 136, look.accent);
        break;
    // Two round buns above the head, each with a short lighter stroke as a highlight.
    case Hair::Buns:
        pen.ellipseOutlined(60, 50, 19, 19, hair, line);
        pen.ellipseOutlined(140, 50, 19, 19, hair, line);
        pen.line(50, 44, 62, 38, 3, lighter(hair));
        pen.line(130, 44, 142, 38, 3, lighter(hair));
        break;
    default:
        break;
    }
}

// Braids hang in front of the shoulders, so they are drawn after the body.
void drawBraids(Pen& pen, const Look& look) {
    // Each braid is six overlapping circles 17 apart from y 142 down to 227, each drifting 1.2
    // further outward, with a slanted line across each for the plait. x < 100 tells the left braid
    // from the right. The tie sits at a 7.2 drift, one step past the last circle, with a short
    // tapered tuft below it.
    const Rgb hair = look.hairColour, line = darker(look.hairColour);
    for (float x : {58.0f, 144.0f}) {
        for (int i = 0; i < 6; ++i) {
            const float y = 142 + i * 17.0f;
            const float dx = (x < 100 ? -1.0f : 1.0f) * i * 1.2f;
            pen.ellipseOutlined(x + dx, y, 10, 10, hair, line);
            pen.line(x + dx - 6, y - 3, x + dx + 4, y + 3, 1.6f, line);
        }
        const float dx = (x < 100 ? -1.0f : 1.0f) * 7.2f;
        drawTie(pen, x + dx, 244, look.accent);
        pen.polyOutlined({{x + dx - 6, 248}, {x + dx + 6, 248}, {x + dx + 3, 262}, {x + dx - 3, 262}}, hair,
                         line);
    }
}

// ---- body and outfit ---------------------------------------------------------------------------------

const Points kTorso{{28, 280},  {34, 226},  {50, 198},  {86, 182},
                    {116, 182}, {152, 198}, {168, 226}, {174, 280}};

// A skin column from the jaw (y 140) to the collar (y 188). The outfit drawn next covers its foot
// and the face drawn later its top, leaving the shadow ellipse to read as the shade under the
// chin.
void drawNeck(Pen& pen, const Look& look) {
    const Rgb shade = mix(look.skin, Rgb{200, 120, 110}, 0.35f);
    pen.polyOutlined({{88, 140}, {114, 140}, {116, 188}, {86, 188}}, look.skin, darker(look.skin, 0.3f));
    pen.ellipse(101, 158, 15, 9, shade);
}

// Four triangles meeting at (x, y): two tails hanging 26 below and two loops reaching 18 to each
// side, with a small knot circle drawn last on top.
void drawScarfBow(Pen& pen, float x, float y, Rgb colour) {
    const Rgb line = darker(colour);
    pen.polyOutlined({{x, y}, {x - 10, y + 26}, {x - 2, y + 24}}, colour, line, 1.6f);
    pen.polyOutlined({{x, y}, {x + 10, y + 26}, {x + 2, y + 24}}, colour, line, 1.6f);
    pen.polyOutlined({{x, y}, {x - 18, y - 9}, {x - 18, y + 9}}, colour, line, 1.6f);
    pen.polyOutlined({{x, y}, {x + 18, y - 9}, {x + 18, y + 9}}, colour, line, 1.6f);
    pen.ellipseOutlined(x, y, 5, 5, colour, line, 1.6f);
}

// Two flat ellipses side by side, 13 either side of x 101, form a rounded two-flap collar just
// below the neck opening.
void drawRoundCollar(Pen& pen, Rgb colour) {
    pen.ellipseOutlined(88, 190, 16, 9, colour, darker(colour, 0.25f), 1.6f);
    pen.ellipseOutlined(114, 190, 16, 9, colour, darker(colour, 0.25f), 1.6f);
}

// Sailor fills the torso white and keeps outfitColour for its collar flaps; other outfits fill the
// torso with outfitColour. `dark` is always taken from outfitColour, so for Sailor it shades the
// collar rather than the white body.
void drawOutfit(Pen& pen, const Look& look) {
    const Rgb cloth = look.outfit == Outfit::Sailor ? Rgb{250, 250, 252} : look.outfitColour;
    pen.polyOutlined(kTorso, cloth, darker(cloth, 0.4f));
    // The neck opening shows the skin down to the collar.
    pen.poly({{88, 180}, {114, 180}, {108, 196}, {94, 196}}, look.skin);
    const Rgb trim = look.accent, dark = darker(look.outfitColour);
    switch (look.outfit) {
    case Outfit::Sailor:
        // Sailor: two collar flaps from the shoulders meet in a V at (101, 240), each with a white
        // stripe, and the scarf bow sits at y 226 on the V.
        pen.polyOutlined({{50, 198}, {86, 182}, {101, 240}, {78, 228}}, look.outfitColour, dark, 1.6f);
        pen.polyOutlined({{152, 198}, {116, 182}, {101, 240}, {124, 228}}, look.outfitColour, dark, 1.6f);
        pen.line(58, 201, 82, 226, 2, kWhite);
        pen.line(144, 201, 120, 226, 2, kWhite);
        drawScarfBow(pen, 101, 226, trim);
        break;
    case Outfit::Blazer:
        // Blazer: a white shirt triangle, a tie in the accent colour, two lapel lines and one gold
        // button.
        pen.polyOutlined({{86, 182}, {116, 182}, {101, 244}}, kWhite, Rgb{170, 170, 190}, 1.4f);
        pen.polyOutlined({{97, 192}, {105, 192}, {109, 236}, {101, 248}, {93, 236}}, trim, darker(trim),
                         1.4f);
        pen.line(86, 184, 95, 252, 2.2f, dark);
        pen.line(116, 184, 107, 252, 2.2f, dark);
        pen.ellipse(96, 262, 3, 3, Rgb{230, 200, 80});
        break;
    case Outfit::Hoodie:
        // The hood rim runs from 160 to 380 degrees, over the top of an ellipse centred at (101,
        // 186), so it covers the neck opening; the skin patch after it lays the opening back on
        // top.
        pen.polyOutlined(arc(101, 186, 38, 15, 160, 380, 16), darker(cloth, 0.15f), darker(cloth, 0.45f),
                         1.6f);
        pen.poly({{88, 180}, {114, 180}, {108, 194}, {94, 194}}, look.skin);
        pen.line(92, 196, 89, 232, 2, trim);
        pen.line(110, 196, 113, 232, 2, trim);
        pen.ellipse(89, 234, 2.6f, 3.4f, trim);
        pen.ellipse(113, 234, 2.6f, 3.4f, trim);
        pen.polyOutlined({{66, 256}, {136, 256}, {140, 280}, {62, 280}}, darker(cloth, 0.12f),
                         darker(cloth, 0.4f), 1.4f);
        break;
    // Dress: the round collar, a brooch in the accent colour and a lighter waist line.
    case Outfit::Dress:
        drawRoundCollar(pen, kWhite);
        pen.ellipseOutlined(101, 200, 6, 6, trim, darker(trim));
        pen.line(70, 240, 132, 240, 2.4f, lighter(cloth, 0.3f));
        break;
    // Maid: an apron whose top edge is scalloped by six small white ellipses 7.6 apart from x 82
    // to 120, then the collar and a bow in the accent colour.
    case Outfit::Maid:
        pen.polyOutlined({{78, 214}, {124, 214}, {132, 280}, {70, 280}}, kWhite, Rgb{170, 170, 190}, 1.4f);
        for (int i = 0; i < 6; ++i)
            pen.ellipse(82 + i * 7.6f, 214, 4, 3, kWhite);
        drawRoundCollar(pen, kWhite);
        drawScarfBow(pen, 101, 198, trim);
        break;
    // Jersey: a raised collar band, a white zip down the middle, a white stripe down each side and
    // a grey zip pull.
    case Outfit::Jersey:
        pen.polyOutlined({{84, 178}, {118, 178}, {122, 192}, {80, 192}}, darker(cloth, 0.15f), dark, 1.4f);
        pen.line(101, 192, 101, 280, 2.4f, kWhite);
        pen.line(62, 196, 40, 254, 4, kWhite);
        pen.line(140, 196, 162, 254, 4, kWhite);
        pen.ellipse(101, 206, 3, 4, Rgb{200, 200, 210});
        break;
    // Coat: two turned-back lapels, a front seam from y 220 down and four buttons in a two-by-two
    // grid.
    case Outfit::Coat:
        pen.polyOutlined({{86, 184}, {70, 166}, {62, 200}, {94, 220}}, darker(cloth, 0.12f), dark, 1.6f);
        pen.polyOutlined({{116, 184}, {132, 166}, {140, 200}, {108, 220}}, darker(cloth, 0.12f), dark, 1.6f);
        pen.line(101, 220, 101, 280, 1.8f, dark);
        for (float y : {232.0f, 256.0f})
            for (float x : {90.0f, 112.0f})
                pen.ellipseOutlined(x, y, 3.4f, 3.4f, trim, darker(trim), 1.2f);
        break;
    // Gothic frill: nine small ellipses at angles 200 to 340 degrees, both coordinates negated,
    // which mirrors them through the centre onto the lower arc (y from about 193 to 202) around
    // the neck. The skin patch then re-lays the neck opening over the frill's inner edge.
    case Outfit::Gothic:
        for (int i = 0; i < 9; ++i) {
            const float a = (200 + i * 17.5f) * 3.14159f / 180;
            pen.ellipse(101 + 30 * std::cos(a) * -1, 188 + 14 * std::sin(a) * -1, 6, 5, trim);
        }
        pen.poly({{88, 180}, {114, 180}, {108, 194}, {94, 194}}, look.skin);
        drawScarfBow(pen, 101, 204, Rgb{30, 20, 40});
        pen.line(80, 230, 80, 280, 1.6f, trim);
        pen.line(122, 230, 122, 280, 1.6f, trim);
        break;
    // Tech: a collar ring outlined in the accent colour, two bent accent lines down the front and
    // a ringed disc on the chest.
    case Outfit::Tech:
        pen.ellipseOutlined(101, 188, 18, 6, darker(cloth, 0.2f), trim, 1.4f);
        pen.stroke({{64, 200}, {84, 236}, {84, 280}}, 2.6f, trim);
        pen.stroke({{138, 200}, {118, 236}, {118, 280}}, 2.6f, trim);
        pen.ellipseOutlined(101, 226, 8, 8, lighter(trim, 0.5f), trim, 2);
        break;
    // Kimono: two crossing collar bands in the accent colour and a sash across y 256 to 280 with a
    // lighter line along its top.
    case Outfit::Kimono:
        pen.polyOutlined({{86, 182}, {96, 182}, {112, 244}, {102, 250}}, trim, darker(trim), 1.4f);
        pen.polyOutlined({{116, 182}, {106, 182}, {96, 220}, {101, 232}}, trim, darker(trim), 1.4f);
        pen.polyOutlined({{34, 256}, {168, 256}, {170, 280}, {32, 280}}, trim, darker(trim), 1.4f);
        pen.line(34, 262, 168, 262, 1.4f, lighter(trim));
        break;
    }
}

// ---- face ------------------------------------------------------------------------------------------------

Points faceShape() {
    // The top half of the head from (53, 100) to (147, 100), then two curves down to the chin at
    // (106, 160). The chin sits 6 right of the head's centre and the two cheeks have different
    // control points, which turns the face to the right.
    Points face = arc(100, 100, 47, 48, 180, 360, 24);
    appendPoints(face, quadCurve({147, 100}, {146, 146}, {106, 160}, 12));
    appendPoints(face, quadCurve({106, 160}, {56, 148}, {53, 100}, 12));
    return face;
}

// The ear goes first so the face covers its inner edge. With elf ears it is skipped, because
// drawHeadAccessories draws a pointed ear later in the same skin and outline colours.
void drawEarAndFace(Pen& pen, const Look& look) {
    const Rgb line = mix(look.skin, Rgb{150, 70, 60}, 0.55f);
    if (!(look.accessories & kElfEars)) {
        pen.ellipseOutlined(53, 118, 7, 10, look.skin, line);
        pen.ellipse(54, 119, 3, 5, mix(look.skin, Rgb{220, 130, 120}, 0.4f));
    }
    pen.polyOutlined(faceShape(), look.skin, line);
}

// Centre and size of an eye. `outer` is -1 for the near eye, whose outer corner lies to the left
// at smaller x, and +1 for the far eye; every lid, lash and brow offset is multiplied by it, so
// one routine mirrors for both eyes.
struct EyePlace {
    float cx, cy, w, h;
    float outer; // -1 when the outer corner is on the left
};
constexpr EyePlace kNearEye{79, 117, 25, 25, -1};
constexpr EyePlace kFarEye{125, 117, 19, 23, 1};

// Covers the top of the eye with skin, from a full eye height above the centre down to a slanted
// lid edge, then draws the lid line along that edge. The mask reaches 3 beyond each side of the
// eye; e.g. for the near eye the inner corner is at x 94.5 and the outer at 63.5.
void drawLidMask(Pen& pen, const Look& look, const EyePlace& e, float innerY, float outerY) {
    const float xi = e.cx - e.outer * (e.w / 2 + 3), xo = e.cx + e.outer * (e.w / 2 + 3);
    pen.poly({{xi, e.cy - e.h}, {xo, e.cy - e.h}, {xo, outerY}, {xi, innerY}}, look.skin);
    pen.line(xi + e.outer * 2, innerY, xo - e.outer * 1, outerY, 3.4f, kLash);
}

// Layers from back to front: the white, a dark iris rim, the iris, a lighter glow low in the iris,
// the pupil, then two highlights. The iris and pupil sit 1.5 right of the eye's centre, so both
// eyes look to the right; a Slit pupil is narrower and taller.
void drawIris(Pen& pen, const Look& look, const EyePlace& e) {
    const float ix = e.cx + 1.5f;
    pen.ellipse(e.cx, e.cy, e.w / 2, e.h / 2, kWhite);
    pen.ellipse(ix, e.cy + 1.5f, e.w * 0.36f, e.h * 0.42f, darker(look.eyeColour, 0.5f));
    pen.ellipse(ix, e.cy + 3.5f, e.w * 0.29f, e.h * 0.3f, look.eyeColour);
    pen.ellipse(ix, e.cy + 5.5f, e.w * 0.2f, e.h * 0.15f, lighter(look.eyeColour, 0.4f));
    if (look.eyes == Eyes::Slit)
        pen.ellipse(ix, e.cy + 1, e.w * 0.06f, e.h * 0.3f, Rgb{20, 10, 20});
    else
        pen.ellipse(ix, e.cy + 1, e.w * 0.14f, e.h * 0.17f, darker(look.eyeColour, 0.8f));
    pen.ellipse(e.cx - 2, e.cy - 3.5f, e.w * 0.13f, e.h * 0.12f, kWhite);
    pen.ellipse(ix + 4, e.cy + 5.5f, 1.3f, 1.3f, kWhite);
}

// The iris is drawn first so that the lid masks of Sharp, Droopy and Sleepy can cover part of it.
void drawEye(Pen& pen, const Look& look, const EyePlace& e) {
    // Happy eyes are only a closed upward arch, with no iris, lids or lashes.
    if (look.eyes == Eyes::Happy) {
        pen.stroke(quadCurve({e.cx - e.w / 2, e.cy + 4}, {e.cx, e.cy - 10}, {e.cx + e.w / 2, e.cy + 4}, 10),
                   3.4f, kLash);
        return;
    }
    drawIris(pen, look, e);
    const float top = e.cy - e.h / 2;
    switch (look.eyes) {
    // Sharp: the upper lid runs from 0.28 of the height below the top at the inner corner to just
    // above the top at the outer corner. The lower mask always rises to 0.22 of the height below
    // the centre at the outer corner and 0.36 at the inner one, whichever eye it is, so both lids
    // narrow toward the outer corner.
    case Eyes::Sharp:
        drawLidMask(pen, look, e, top + e.h * 0.28f, top - 1);
        pen.poly({{e.cx - e.w / 2 - 2, e.cy + e.h},
                  {e.cx + e.w / 2 + 2, e.cy + e.h},
                  {e.cx + e.w / 2 + 2, e.cy + e.h * (e.outer > 0 ? 0.22f : 0.36f)},
                  {e.cx - e.w / 2 - 2, e.cy + e.h * (e.outer > 0 ? 0.36f : 0.22f)}},
                 look.skin);
        break;
    // Droopy reverses the upper slant: the lid is above the eye at the inner corner and 0.24 of
    // the height down at the outer one. Sleepy's lid lies almost level just above the centre,
    // hiding the top half.
    case Eyes::Droopy:
        drawLidMask(pen, look, e, top - 1, top + e.h * 0.24f);
        break;
    case Eyes::Sleepy:
        drawLidMask(pen, look, e, e.cy - e.h * 0.08f, e.cy - e.h * 0.04f);
        break;
    // Every other eye type keeps the whole iris and gets only an upper lid stroke along 195 to 345
    // degrees of the eye's ellipse.
    default: {
        Points lid = arc(e.cx, e.cy + 1, e.w / 2 + 1, e.h / 2 + 1, 195, 345, 10);
        pen.stroke(lid, 3.6f, kLash);
        break;
    }
    }
    // Lashes flick out at the outer corner; a short lower lash under it.
    const float ox = e.cx + e.outer * e.w / 2;
    // The upper flick rises 5 outward from the outer corner; the lower lash runs from near the
    // eye's middle to below the outer corner.
    pen.line(ox, e.cy - e.h * 0.22f, ox + e.outer * 5, e.cy - e.h * 0.36f, 2.4f, kLash);
    pen.line(e.cx + e.outer * e.w * 0.1f, e.cy + e.h / 2 + 1, ox, e.cy + e.h * 0.36f, 1.4f, kLash);
}

// The brow sits 9 above the eye's top and spans 0.42 of its width inward and 0.55 outward. Angry
// drops the inner end by 5 and lifts the outer by 2; Worried lifts the inner by 4 and drops the
// outer by 3. E.g. the near eye's plain brow runs at y 95.5 from x 89.5 to 65.25, arched 3 above
// its higher end.
void drawBrow(Pen& pen, const Look& look, const EyePlace& e) {
    const float by = e.cy - e.h / 2 - 9;
    const float xi = e.cx - e.outer * e.w * 0.42f, xo = e.cx + e.outer * e.w * 0.55f;
    float yi = by, yo = by;
    if (look.brows == Brows::Angry) yi += 5, yo -= 2;
    if (look.brows == Brows::Worried) yi -= 4, yo += 3;
    pen.stroke(quadCurve({xi, yi}, {e.cx, std::min(yi, yo) - 3}, {xo, yo}, 8), 2.4f,
               darker(look.hairColour, 0.3f));
}

// Every mouth is centred at (111, 145), right of the head's centre line at x 100, to match the
// turned face. Grin and Fang share the open mouth and tongue; Fang adds one white tooth at the
// mouth's left corner.
void drawMouth(Pen& pen, const Look& look) {
    const Rgb line{110, 50, 50}, inside{170, 50, 64}, tongue{240, 120, 130};
    constexpr float x = 111, y = 145;
    switch (look.mouth) {
    case Mouth::Smile:
        pen.stroke(quadCurve({x - 7, y - 2}, {x, y + 5}, {x + 7, y - 2}, 8), 2.2f, line);
        break;
    case Mouth::Grin:
    case Mouth::Fang: {
        Points open = quadCurve({x - 9, y - 3}, {x, y + 14}, {x + 9, y - 3}, 10);
        pen.polyOutlined(open, inside, line, 1.4f);
        pen.ellipse(x, y + 4, 5, 2.6f, tongue);
        if (look.mouth == Mouth::Fang) pen.poly({{x - 6, y - 3}, {x - 2, y - 3}, {x - 4, y + 2}}, kWhite);
        break;
    }
    case Mouth::Neutral:
        pen.line(x - 5, y, x + 5, y - 0.5f, 2, line);
        break;
    case Mouth::Pout:
        pen.ellipseOutlined(x, y + 1, 2.6f, 3.2f, inside, line, 1.2f);
        break;
    case Mouth::Cat:
        pen.stroke(quadCurve({x - 8, y - 2}, {x - 4, y + 4}, {x, y - 1}, 6), 2, line);
        pen.stroke(quadCurve({x, y - 1}, {x + 4, y + 4}, {x + 8, y - 2}, 6), 2, line);
        break;
    case Mouth::Smirk:
        pen.stroke(quadCurve({x - 6, y + 1}, {x + 2, y + 3}, {x + 8, y - 4}, 8), 2.2f, line);
        break;
    }
}

// The face goes first, then each eye with its brow, the nose as one short line, the mouth and the
// blush. The near cheek's blush is larger and carries three short hatch strokes; the far one has
// none.
void drawFace(Pen& pen, const Look& look) {
    drawEarAndFace(pen, look);
    for (const EyePlace& e : {kNearEye, kFarEye}) {
        drawEye(pen, look, e);
        drawBrow(pen, look, e);
    }
    pen.line(117, 129, 119, 133, 1.8f, mix(look.skin, Rgb{160, 80, 70}, 0.5f));
    drawMouth(pen, look);
    if (look.blush) {
        const Rgb pink = mix(look.skin, Rgb{255, 110, 130}, 0.45f);
        pen.ellipse(75, 134, 8, 3.6f, pink);
        pen.ellipse(131, 134, 6, 3.4f, pink);
        for (float x : {70.0f, 75.0f, 80.0f})
            pen.line(x, 132, x - 2, 136, 1, mix(pink, kWhite, 0.3f));
    }
}

// ---- front hair -------------------------------------------------------------------------------------

Points fringe(Bangs bangs) {
    // Each fringe runs right to left from (153, 104) to x 47. After crown(53, 55), which ends at
    // (153, 98), this closes the cap outline back to the crown's left end at (47, 98). Straight
    // stays level near y 104, Parted rises to y 64 at the middle, and Swept and Spiky zigzag.
    switch (bangs) {
    case Bangs::Straight:
        return {{153, 104}, {150, 104}, {138, 103}, {126, 104}, {114, 103}, {102, 104},
                {90, 103},  {78, 104},  {66, 103},  {54, 104},  {47, 104}};
    case Bangs::Parted:
        return {{153, 104}, {150, 124}, {140, 112}, {122, 84}, {104, 64},
                {96, 64},   {80, 86},   {62, 112},  {52, 124}, {47, 104}};
    case Bangs::Swept:
        return {{153, 104}, {152, 122}, {142, 100}, {138, 122}, {126, 96}, {118, 118}, {106, 94},
                {94, 114},  {82, 92},   {70, 110},  {58, 92},   {50, 108}, {47, 100}};
    case Bangs::Spiky:
    default:
        return {{153, 104}, {150, 122}, {142, 98}, {134, 120}, {122, 94}, {112, 122}, {100, 92},
                {88, 118},  {78, 94},   {66, 116}, {58, 96},   {50, 118}, {47, 100}};
    }
}

// Side locks hang to y 128 for Short and Spiky hair, 172 for Hime and 160 for the rest. Hime gets
// straight-cut blocks with the far lock 12 shorter; the others get tapered locks.
void drawSideLocks(Pen& pen, const Look& look) {
    const Rgb hair = look.hairColour, line = darker(look.hairColour);
    const bool shortHair = look.hair == Hair::Short || look.hair == Hair::Spiky;
    const float end = shortHair ? 128.0f : look.hair == Hair::Hime ? 172.0f : 160.0f;
    if (look.hair == Hair::Hime) {
        pen.polyOutlined({{47, 96}, {44, end}, {62, end}, {62, 100}}, hair, line);
        pen.polyOutlined({{153, 96}, {154, end - 12}, {142, end - 12}, {140, 100}}, hair, line);
        return;
    }
    pen.polyOutlined({{48, 94}, {42, end - 20}, {50, end}, {60, end - 24}, {62, 104}}, hair, line);
    pen.polyOutlined({{152, 94}, {156, end - 24}, {150, end - 10}, {144, end - 28}, {140, 104}}, hair, line);
}

// Side locks go first so the cap covers their tops, and the Spiky tufts are drawn before the cap
// so its outline crosses their bases. A lighter arc over the top gives the hair its shine.
void drawFrontHair(Pen& pen, const Look& look) {
    const Rgb hair = look.hairColour, line = darker(look.hairColour);
    drawSideLocks(pen, look);
    Points cap = crown(53, 55);
    appendPoints(cap, fringe(look.bangs));
    if (look.hair == Hair::Spiky) { // tufts standing up at the crown
        pen.polyOutlined(
            {{60, 60}, {44, 40}, {74, 50}, {78, 30}, {96, 46}, {110, 24}, {120, 46}, {146, 36}, {140, 64}},
            hair, line);
    }
    pen.polyOutlined(cap, hair, line);
    pen.stroke(arc(100, 100, 42, 44, 218, 322, 12), 4.5f, lighter(hair, 0.4f));
    // A few strands drawn into the fringe give it volume.
    pen.line(100, 64, 94, 96, 1.4f, line);
    pen.line(120, 68, 122, 96, 1.4f, line);
    pen.line(80, 68, 72, 96, 1.4f, line);
}

// ---- accessories ------------------------------------------------------------------------------------

void drawBow(Pen& pen, float x, float y, float size, Rgb colour) {
    // Two triangular loops either side of (x, y) and a knot whose size is 0.28 of `size`.
    const Rgb line = darker(colour);
    pen.polyOutlined({{x, y}, {x - size, y - size * 0.7f}, {x - size * 1.1f, y + size * 0.5f}}, colour, line);
    pen.polyOutlined({{x, y}, {x + size, y - size * 0.7f}, {x + size * 1.1f, y + size * 0.5f}}, colour, line);
    pen.ellipseOutlined(x, y, size * 0.28f, size * 0.28f, colour, line);
}

// Ten points every 36 degrees from straight up, alternating the full radius and 0.45 of it, make a
// five-pointed star.
void drawStar(Pen& pen, float x, float y, float r, Rgb colour) {
    Points star;
    for (int i = 0; i < 10; ++i) {
        const float a = (-90 + 36 * i) * 3.14159f / 180, rad = i % 2 == 0 ? r : r * 0.45f;
        star.emplace_back(x + rad * std::cos(a), y + rad * std::sin(a));
    }
    pen.polyOutlined(star, colour, darker(colour), 1.2f);
}

// Accessories are bit flags and several can combine (kElfEars | kTiara for look 28). They are
// tested in a fixed order, so later ones paint over earlier ones, and all of them paint over the
// front hair drawn before.
void drawHeadAccessories(Pen& pen, const Look& look) {
    const unsigned a = look.accessories;
    const Rgb acc = look.accent;
    if (a & kHairband) pen.stroke(arc(100, 100, 51, 53, 196, 344, 16), 6, acc);
    // A white band over the head with seven frill circles along a slightly larger arc, 17 degrees
    // apart from 218 degrees.
    if (a & kHeadDress) {
        pen.stroke(arc(100, 100, 50, 52, 215, 325, 14), 7, kWhite);
        for (int i = 0; i < 7; ++i) {
            const float ang = (218 + i * 17.0f) * 3.14159f / 180;
            pen.ellipseOutlined(100 + 56 * std::cos(ang), 100 + 58 * std::sin(ang), 5, 5, kWhite,
                                Rgb{180, 180, 200}, 1);
        }
    }
    // A headband slanting up toward the far side, with two tails blowing out from its left end.
    if (a & kHachimaki) {
        pen.polyOutlined({{47, 82}, {153, 74}, {153, 84}, {47, 92}}, acc, darker(acc), 1.4f);
        pen.polyOutlined({{48, 86}, {22, 92}, {14, 112}, {30, 100}}, acc, darker(acc), 1.4f);
        pen.polyOutlined({{48, 88}, {28, 110}, {30, 128}, {40, 108}}, acc, darker(acc), 1.4f);
    }
    // A gold band over the head with a diamond in the accent colour at its top and a lighter gem
    // inside it.
    if (a & kTiara) {
        pen.stroke(arc(100, 100, 48, 50, 222, 318, 12), 3.4f, Rgb{240, 205, 80});
        pen.polyOutlined({{100, 38}, {108, 50}, {100, 62}, {92, 50}}, acc, darker(acc), 1.4f);
        pen.ellipse(100, 50, 3, 4, lighter(acc, 0.6f));
    }
    // A dark strap over the head with two orange lenses resting on the forehead at y 60, each with
    // a highlight.
    if (a & kGoggles) {
        pen.stroke(arc(100, 100, 52, 54, 200, 340, 16), 5, Rgb{60, 60, 70});
        for (float x : {84.0f, 116.0f}) {
            pen.ellipseOutlined(x, 60, 13, 10, Rgb{255, 170, 60}, Rgb{60, 60, 70}, 3);
            pen.ellipse(x - 4, 56, 4, 3, lighter(Rgb{255, 170, 60}, 0.6f));
        }
    }
    // A stem from the top of the head with two leaves.
    if (a & kSprout) {
        pen.line(100, 44, 100, 28, 2.4f, Rgb{70, 130, 50});
        pen.ellipseOutlined(90, 24, 11, 6, Rgb{120, 200, 80}, Rgb{70, 130, 50}, 1.6f);
        pen.ellipseOutlined(110, 22, 11, 6, Rgb{120, 200, 80}, Rgb{70, 130, 50}, 1.6f);
    }
    if (a & kHairclip) drawStar(pen, 140, 78, 8, Rgb{255, 215, 60});
    // Five petals 72 degrees apart around (146, 78) with a yellow centre.
    if (a & kFlower) {
        for (int i = 0; i < 5; ++i) {
            const float ang = (i * 72 - 90) * 3.14159f / 180;
            pen.ellipseOutlined(146 + 7 * std::cos(ang), 78 + 7 * std::sin(ang), 5.5f, 5.5f, acc, darker(acc),
                                1.2f);
        }
        pen.ellipse(146, 78, 4, 4, Rgb{255, 220, 90});
    }
    // The ribbon follows the hair: with TwinTails one bow at each tail's anchor, with a Ponytail a
    // bow just above the tie at (52, 66), otherwise a single bow on the left of the crown.
    if (a & kRibbon) {
        if (look.hair == Hair::TwinTails) {
            drawBow(pen, 54, 70, 14, acc);
            drawBow(pen, 146, 70, 14, acc);
        } else if (look.hair == Hair::Ponytail) {
            drawBow(pen, 52, 62, 16, acc);
        } else {
            drawBow(pen, 62, 54, 17, acc);
        }
    }
    // The pointed ear reaches out to (18, 80). It uses the same skin and outline mix as
    // drawEarAndFace and is drawn over the side lock.
    if (a & kElfEars)
        pen.polyOutlined({{58, 104}, {18, 80}, {40, 112}, {56, 130}}, look.skin,
                         mix(look.skin, Rgb{150, 70, 60}, 0.55f));
    // A band over the head, a microphone stalk, an ear cup over the ear at (50, 118) and a wire
    // curving down to a small clip at (92, 150).
    if (a & kHeadset) {
        pen.stroke(arc(100, 100, 56, 58, 190, 350, 16), 5, Rgb{70, 76, 90});
        pen.line(50, 104, 44, 78, 2, Rgb{70, 76, 90});
        pen.ellipse(44, 76, 3.4f, 3.4f, acc);
        pen.ellipseOutlined(50, 118, 10, 14, Rgb{70, 76, 90}, Rgb{30, 34, 44}, 1.6f);
        pen.ellipse(50, 118, 5, 8, acc);
        pen.stroke(quadCurve({54, 130}, {62, 150}, {90, 150}, 8), 2, Rgb{70, 76, 90});
        pen.ellipse(92, 150, 3, 3, acc);
    }
    // The hat takes the outfit colour. The brim ellipse is drawn after the cone so it covers the
    // cone's base, then comes a band in the accent colour and a star.
    if (a & kWitchHat) {
        const Rgb hat = look.outfitColour, line = darker(hat, 0.5f);
        pen.polyOutlined({{60, 58}, {142, 58}, {132, 26}, {152, 8}, {112, 16}, {96, 10}}, hat, line);
        pen.ellipseOutlined(100, 60, 70, 12, hat, line);
        pen.polyOutlined({{62, 50}, {140, 50}, {141, 58}, {61, 58}}, acc, darker(acc), 1.4f);
        drawStar(pen, 120, 38, 7, Rgb{255, 215, 70});
    }
    // A dome closed by its chord at y 84, with the peak jutting right to x 190, the way the figure
    // faces, then a white top button and a seam line.
    if (a & kCap) {
        const Rgb line = darker(acc);
        pen.polyOutlined(arc(100, 84, 56, 44, 180, 360, 20), acc, line);
        pen.polyOutlined({{138, 78}, {190, 86}, {186, 96}, {142, 92}}, darker(acc, 0.15f), line);
        pen.ellipseOutlined(100, 60, 10, 10, kWhite, line, 1.4f);
        pen.line(58, 80, 146, 80, 2, line);
    }
    // The lenses are placed from kNearEye and kFarEye, so they follow any change to the eye
    // places; the near lens is larger, a bridge joins the two, and an arm runs from the near lens
    // toward the ear.
    if (a & kGlasses) {
        const Rgb frame{70, 44, 70};
        auto lens = [&](float cx, float cy, float w, float h) {
            pen.strokeClosed(arc(cx, cy, w / 2, h / 2, 0, 360, 24), 2.4f, frame);
        };
        lens(kNearEye.cx, kNearEye.cy + 1, 32, 27);
        lens(kFarEye.cx + 1, kFarEye.cy + 1, 25, 26);
        pen.line(95, 116, 113, 116, 2.2f, frame);
        pen.line(63, 112, 54, 110, 2.2f, frame);
    }
}

} // namespace

// Returns steps + 1 points, both ends included, with angles in degrees and y growing downward.
// E.g. arc(100, 98, 54, 56, 180, 360, 24) gives 25 points from (46, 98) over (100, 42) to (154,
// 98).
Points arc(float cx, float cy, float rx, float ry, float fromDeg, float toDeg, int steps) {
    Points out;
    for (int i = 0; i <= steps; ++i) {
        const float a = (fromDeg + (toDeg - fromDeg) * i / steps) * 3.14159265f / 180.0f;
        out.emplace_back(cx + rx * std::cos(a), cy + ry * std::sin(a));
    }
    return out;
}

// A number outside 0..28 falls back to look 0, the player's.
const Look& lookOf(int number) {
    return kLooks[static_cast<std::size_t>(number >= 0 && number <= 28 ? number : 0)];
}

// Clamps the number to 1..28 and shifts it down by one, giving emblems 0..27; e.g. 0 and 1 both
// give emblem 0, and 40 gives emblem 27.
Emblem emblemOf(int number) {
    return static_cast<Emblem>(std::clamp(number, 1, 28) - 1);
}

// The player (number 0) wears no ability badge.
void drawHuman(Pen& pen, const Look& look, int number) {
    drawBackHair(pen, look);
    drawNeck(pen, look);
    drawOutfit(pen, look);
    if (look.hair == Hair::Braids) drawBraids(pen, look);
    drawFace(pen, look);
    drawFrontHair(pen, look);
    drawHeadAccessories(pen, look);
    if (number > 0) drawChestBadge(pen, number, 140, 248, 13);
}

// A white disc with a dark outline. The emblem is drawn on the canvas itself, so its centre and
// radius are scaled by kUnit from the pen's figure units, and its radius is 2.5 less than the
// disc's to stay inside the outline.
void drawChestBadge(Pen& pen, int number, float cx, float cy, float r) {
    pen.ellipseOutlined(cx, cy, r, r, kWhite, Rgb{60, 60, 80}, 1.6f);
    const Rgb main = emblemColour(emblemOf(number));
    drawEmblem(pen.canvas(), emblemOf(number), cx * kUnit, cy * kUnit, (r - 2.5f) * kUnit, main,
               darker(main, 0.5f));
}

// Only Human looks use the Look's shape and colour fields; the other species have their own
// drawing routines, and only the Robot's depends on `powered`.
Canvas drawPortrait(int number, bool powered) {
    Canvas canvas(kPortraitWidth, kPortraitHeight);
    Pen pen(canvas);
    const Look& look = lookOf(number);
    switch (look.species) {
    case Species::Human:
        drawHuman(pen, look, number);
        break;
    case Species::Robot:
        drawRobot(pen, powered);
        break;
    case Species::Puff:
        drawPuff(pen);
        break;
    case Species::Cat:
        drawCat(pen);
        break;
    case Species::Bird:
        drawBird(pen);
        break;
    }
    return canvas;
}

} // namespace assetgen
