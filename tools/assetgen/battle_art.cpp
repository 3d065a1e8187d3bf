// Battle pieces: stages, plates, counters, digits, banners, effects, dice, buttons of the battle.
#include "battle_art_internal.h"
#include "generators.h"

namespace assetgen {

// Draws a rounded plate. The rim colour fills the whole shape, then a gradient from top to bottom,
// lightened in its upper half, is pasted one pixel inside it.
void glossyPlate(Canvas& c, int x, int y, int w, int h, int radius, Rgb top, Rgb bottom, Rgb rim) {
    c.fillRoundRect(x, y, w, h, radius, rim);
    Canvas inner(w - 2, h - 2);
    inner.fillRoundRect(0, 0, w - 2, h - 2, radius > 0 ? radius - 1 : 0, kWhite);
    for (int yy = 0; yy < h - 2; ++yy)
        for (int xx = 0; xx < w - 2; ++xx) {
            const Rgb p = inner.get(xx, yy);
            // Pixels reading as magenta (255, 0, 255) are skipped and left as they are in inner.
            if (p.r == 255 && p.g == 0 && p.b == 255) continue;
            // t runs from 0 to 1 over the h-2 inner rows, e.g. with h = 22, row 10 gets 10/19;
            // when h is 3 or less, top is used throughout.
            const float t = h > 3 ? static_cast<float>(yy) / (h - 3) : 0.0f;
            Rgb col = mix(top, bottom, t);
            if (yy < (h - 2) / 2) col = mix(col, kWhite, 0.18f); // the glossy upper half
            inner.set(xx, yy, col);
        }
    c.paste(inner, x + 1, y + 1);
}

void generateBattleArt(Output& out) {
    generateStages(out);
    generateBattleHud(out);
    generateBanners(out);
    generateEffects(out);
}

} // namespace assetgen
