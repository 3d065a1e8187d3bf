/*
 * Describes a portrait character and provides the pen the portrait painters draw with. lookOf
 * gives the Look for a portrait number, and the species painters take a Pen that wraps the master
 * canvas. Every Pen call takes unit coordinates and widths and multiplies them by kUnit before
 * passing them to the Canvas, so painters never work in master pixels.
 */
#pragma once
// Inside the portrait drawing: the look of a character and a pen that draws in the portrait's own
// 200x280 unit space, scaled onto the master canvas.
#include "portraits.h"

namespace assetgen {

enum class Species { Human, Robot, Puff, Cat, Bird };
enum class Hair {
    Long,
    Hime,
    Wavy,
    Ponytail,
    SidePonytail,
    TwinTails,
    LowTails,
    Braids,
    Bob,
    Short,
    Spiky,
    Buns
};
enum class Bangs { Spiky, Straight, Parted, Swept };
enum class Eyes { Round, Sharp, Droopy, Sleepy, Happy, Slit };
enum class Brows { Normal, Angry, Worried };
enum class Mouth { Smile, Grin, Neutral, Pout, Cat, Smirk, Fang };
enum class Outfit { Sailor, Blazer, Hoodie, Dress, Maid, Jersey, Coat, Gothic, Tech, Kimono };

// Accessories, combined as bits.
enum Accessory : unsigned {
    kNone = 0,
    kRibbon = 1u << 0,
    kHairband = 1u << 1,
    kGlasses = 1u << 2,
    kWitchHat = 1u << 3,
    kCap = 1u << 4,
    kHairclip = 1u << 5,
    kHeadset = 1u << 6,
    kHachimaki = 1u << 7,
    kSprout = 1u << 8,
    kTiara = 1u << 9,
    kHeadDress = 1u << 10,
    kGoggles = 1u << 11,
    kElfEars = 1u << 12,
    kFlower = 1u << 13,
};

struct Look {
    Species species;
    Hair hair;
    Bangs bangs;
    Rgb hairColour;
    Eyes eyes;
    Rgb eyeColour;
    Brows brows;
    Mouth mouth;
    Rgb skin;
    Outfit outfit;
    Rgb outfitColour;
    Rgb accent; // ribbons, ties, trims
    // A bitwise OR of Accessory values; zero means none.
    unsigned accessories;
    bool blush;
};

const Look& lookOf(int number);

// One factor serves both axes and is taken from the width alone, so shapes keep their proportions
// on the 280-unit-high canvas.
inline constexpr float kUnit = static_cast<float>(kPortraitWidth) / 200.0f; // master pixels per unit

class Pen {
  public:
    // Keeps a reference, so the canvas must outlive the pen.
    explicit Pen(Canvas& canvas) : c_(canvas) {}
    Canvas& canvas() { return c_; }

    void ellipse(float cx, float cy, float rx, float ry, Rgb fill) {
        c_.fillEllipse(cx * kUnit, cy * kUnit, rx * kUnit, ry * kUnit, fill);
    }
    // Paints an ellipse w units larger in the line colour, then the fill over it, leaving a ring w
    // units thick; rx 10 with w 2.2 gives a line ellipse of rx 12.2.
    void ellipseOutlined(float cx, float cy, float rx, float ry, Rgb fill, Rgb line, float w = 2.2f) {
        ellipse(cx, cy, rx + w, ry + w, line);
        ellipse(cx, cy, rx, ry, fill);
    }
    void poly(const Points& pts, Rgb fill) { c_.fillPolygon(scaled(pts), fill); }
    // Strokes each edge at twice w; polyOutlined then fills over the inner part, so an outline of
    // about w units remains outside, as with ellipseOutlined.
    void polyOutline(const Points& pts, Rgb line, float w = 2.2f) { strokeClosed(pts, 2 * w, line); }
    void polyOutlined(const Points& pts, Rgb fill, Rgb line, float w = 2.2f) {
        polyOutline(pts, line, w);
        poly(pts, fill);
    }
    void stroke(const Points& pts, float w, Rgb colour) {
        // Open polyline; the i + 1 test means an empty or one-point list draws nothing.
        for (std::size_t i = 0; i + 1 < pts.size(); ++i)
            segment(pts[i], pts[i + 1], w, colour);
    }
    void strokeClosed(const Points& pts, float w, Rgb colour) {
        // The modulo joins the last point back to the first; an empty list draws nothing.
        for (std::size_t i = 0; i < pts.size(); ++i)
            segment(pts[i], pts[(i + 1) % pts.size()], w, colour);
    }
    void line(float x1, float y1, float x2, float y2, float w, Rgb colour) {
        segment({x1, y1}, {x2, y2}, w, colour);
    }

  private:
    // Scales the width as well as the endpoints, so line widths are given in units too.
    void segment(std::pair<float, float> a, std::pair<float, float> b, float w, Rgb colour) {
        c_.line(a.first * kUnit, a.second * kUnit, b.first * kUnit, b.second * kUnit, w * kUnit, colour);
    }
    static Points scaled(const Points& pts) {
        Points out;
        out.reserve(pts.size());
        for (auto [x, y] : pts)
            out.emplace_back(x * kUnit, y * kUnit);
        return out;
    }
    Canvas& c_;
};

inline Rgb darker(Rgb c, float t = 0.35f) {
    return mix(c, kBlack, t);
}
inline Rgb lighter(Rgb c, float t = 0.45f) {
    return mix(c, kWhite, t);
}

// An ellipse as a polygon (for shapes built from arcs); angles in degrees, clockwise on screen.
Points arc(float cx, float cy, float rx, float ry, float fromDeg, float toDeg, int steps);

void drawHuman(Pen& pen, const Look& look, int number);
void drawRobot(Pen& pen, bool powered);
void drawPuff(Pen& pen);
void drawCat(Pen& pen);
void drawBird(Pen& pen);
// The ability badge pinned on a figure's chest, in unit coordinates.
void drawChestBadge(Pen& pen, int number, float cx, float cy, float r);

} // namespace assetgen
