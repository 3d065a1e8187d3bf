#pragma once
// Which card the capsule machine and the special packs give: the draw tables, by the random
// numbers the platform hands out.

namespace lcq {

class Platform;

// Special pack kinds, as the pack screen numbers them.
enum PackKind : int { kPackPlatinum = 1, kPackGold = 2, kPackSilver = 3 };

// The card a capsule of the series (1..3) holds: first the rarity class B or C, then the card of
// that class in the series. Cards 1, 7, 10, 13, 17, 22 and 27 never come out of the machine.
int drawCapsuleCardNumber(Platform& random, int series);

struct PackDraw {
    int number = 0;
    int rareFlag = 0; // 1 for a Platinum pack
};

// The card a special pack of the kind holds: first its rank, then the card of that rank.
PackDraw drawSpecialPackCardNumber(Platform& random, int kind);

} // namespace lcq
