#pragma once
// The groups of battle pictures, each in its own file.
#include "canvas.h"

namespace assetgen {

class Output;

void generateStages(Output& out);    // stg0..stg2, stg0s..stg5s
void generateBattleHud(Output& out); // no, cp, ce, hp, bpp, atf, sd, sys01b, sys03, sys04, sys05
void generateBanners(Output& out);   // sys02, bgf, bg00, bgw
void generateEffects(Output& out);   // ef01..ef06

inline constexpr Rgb kPlayerBlue{56, 120, 232};
inline constexpr Rgb kComRed{220, 52, 64};

// A rounded plate with a vertical gradient and a one-pixel darker rim.
void glossyPlate(Canvas& c, int x, int y, int w, int h, int radius, Rgb top, Rgb bottom, Rgb rim);

} // namespace assetgen
