// The message window: its translucent base, its frame, and the faces shown at its left (the shop manager's
// two expressions and the visitor's), cut from the characters' card portraits.
#include "portraits.h"
#include "screens_draw.h"
#include "screens_parts.h"

namespace assetgen::screens {

using namespace art;

namespace {

// The part of a character's master portrait shown in the message window: the head, and for the shop manager,
// whose round body is all head, the whole face from the antennae to the cheeks.
struct Crop {
    int x, y, w, h;
};
constexpr Crop kManagerFaceCrop{10, 30, 220, 220};
constexpr Crop kVisitorFaceCrop{kHeadSquare.x, kHeadSquare.y, kHeadSquare.w, kHeadSquare.h};

Canvas faceOf(int number, Crop crop, int size) {
    return portraitPart(number, crop.x, crop.y, crop.w, crop.h, size, size);
}

// A face for the message window: the head on a soft background, 92x93.
Canvas windowFace(int number, Crop crop, Rgb backTop, Rgb backBottom) {
    Canvas c(92, 93);
    roundGradient(c, 0, 0, 92, 93, 8, backTop, backBottom);
    c.paste(faceOf(number, crop, 92), 0, 1);
    return c;
}

} // namespace

Canvas managerFaces() {
    Canvas c(92, 186);
    c.paste(windowFace(kShopManager, kManagerFaceCrop, {255, 236, 244}, {255, 200, 220}), 0, 0);
    // The second face: eager, leaning in, with sparkles and little hearts.
    Canvas eager(92, 93);
    roundGradient(eager, 0, 0, 92, 93, 8, {255, 220, 150}, {255, 160, 110});
    rays(eager, 46, 46, 80, 12, 12, kWhite, 0.4f);
    pasteTilted(eager, faceOf(kShopManager, kManagerFaceCrop, 88), 48, 50, 10);
    sparkle(eager, 12, 14, 8, kWhite);
    sparkle(eager, 82, 60, 6, kWhite);
    heart(eager, 80, 16, 12, kRose);
    heart(eager, 12, 74, 9, kPink);
    c.paste(eager, 0, 93);
    return c;
}

Canvas visitorFace() {
    return windowFace(kVisitor, kVisitorFaceCrop, {210, 230, 255}, {160, 200, 250});
}

Canvas messageBase() {
    Canvas c(550, 103);
    roundGradient(c, 0, 0, 550, 103, 16, {20, 30, 80}, {8, 12, 40});
    return c;
}

Canvas messageFrame() {
    Canvas c(550, 103);
    c.frameRoundRect(0, 0, 550, 103, 16, 6, {255, 120, 170});
    c.frameRoundRect(5, 5, 540, 93, 11, 2, kWhite);
    // A frame around the face at the left, and a few stars on the rim.
    c.frameRoundRect(2, 2, 98, 99, 8, 3, kWhite);
    c.frameRoundRect(0, 0, 102, 103, 10, 2, {255, 120, 170});
    star(c, 530, 10, 9, 4, 5, kGold);
    star(c, 514, 6, 5, 2, 5, kGold);
    star(c, 540, 92, 6, 3, 5, kWhite);
    return c;
}

} // namespace assetgen::screens
