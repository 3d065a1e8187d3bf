/*
 * Checks the battle state and the loaded pictures, returning a description of the first broken
 * rule or an empty string. The order of checks is: a failed picture, the allowed step and pop-up
 * values, which pop-ups may appear in which steps, activeSide, each side's field, life, AP and
 * characters, the player's item flags, and finally that every shown sprite has a loaded image.
 */
#include "battle_invariants.h"

#include "platform/sdl_platform.h"
#include "state/game.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace lcq::replay {

namespace {

bool oneOf(int v, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), v) != values.end();
}

// Every scene step the battle may be in; any other step is reported.
constexpr std::initializer_list<int> kSteps = {0,  1,  2,  3,  4,  5,  6,  7,  8,   9,   10, 11, 12, 13,
                                               14, 15, 16, 17, 18, 19, 20, 21, 25,  29,  30, 31, 40, 41,
                                               42, 43, 44, 45, 46, 47, 49, 50, 51,  55,  60, 65, 70, 71,
                                               75, 80, 81, 82, 83, 88, 90, 91, 100, 101, 102};
// Allowed pop-up states, where 0 means none.
constexpr std::initializer_list<int> kPopups = {-1, 0,  1,  2,  3,  9,  50, 51, 52, 53, 54,
                                                55, 56, 57, 58, 90, 94, 95, 96, 97, 98, 99};

std::string sideCheck(const BattleState& b, int side, bool comDeckBuilt) {
    const std::string who = side == 0 ? "player" : "COM";
    int occupied = 0;
    for (int s = 0; s < kFieldSlots; ++s) {
        const CharacterCard& c = b.field[side][s];
        // Allowed card states. Slots in state 0 are empty and skip the other checks.
        if (!oneOf(c.cardState, {0, 1, 2, 3, 4, 9}))
            return who + " card state " + std::to_string(c.cardState);
        if (c.cardState == 0) continue;
        ++occupied;
        // The level must be 0 or 1 and the number 1..28.
        if (c.level < 0 || c.level > 1) return who + " card level " + std::to_string(c.level);
        if (c.number < 1 || c.number > 28) return who + " card number " + std::to_string(c.number);
        // Compares each occupied slot only with later slots, so each pair is checked once.
        for (int t = s + 1; t < kFieldSlots; ++t)
            if (b.field[side][t].cardState != 0 && b.field[side][t].number == c.number)
                return who + " has card " + std::to_string(c.number) + " on the field twice";
    }
    if (occupied != b.fieldCount[side])
        return who + " fieldCount " + std::to_string(b.fieldCount[side]) + " but " +
               std::to_string(occupied) + " occupied slots";
    if (b.life[side] < 0 || b.life[side] > 3) return who + " life " + std::to_string(b.life[side]);
    if (b.ap[side] < 0) return who + " AP " + std::to_string(b.ap[side]);
    if (b.charactersLeft[side] < 0 || b.charactersLeft[side] > 7)
        return who + " charactersLeft " + std::to_string(b.charactersLeft[side]);
    // The COM's hand is checked only when comDeckBuilt is true, which the caller sets from step 5
    // on.
    if (side == 0 || comDeckBuilt) {
        // Characters not yet destroyed are either on the field or still in the hand.
        int inHand = 0;
        for (const CharacterCard& c : b.hand[side])
            inHand += c.cardState == 0 ? 1 : 0;
        // For example, charactersLeft 5 with 2 cards on the field needs exactly 3 hand cards in
        // state 0.
        if (inHand + b.fieldCount[side] != b.charactersLeft[side])
            return who + " charactersLeft " + std::to_string(b.charactersLeft[side]) + " but " +
                   std::to_string(inHand) + " in hand and " + std::to_string(b.fieldCount[side]) +
                   " on the field";
    }
    return {};
}

template <std::size_t N>
std::string spritesLoaded(const std::array<Sprite, N>& table, const char* name, const SdlPlatform& sdl) {
    // A state above 0 counts as shown. The error names the table and index, such as "layer4.10".
    for (std::size_t i = 0; i < N; ++i)
        if (table[i].state > 0 && !sdl.hasImage(table[i].image))
            return std::string("shown sprite without a picture: ") + name + "." + std::to_string(i);
    return {};
}

} // namespace

std::string brokenBattleInvariant(const Game& g, const SdlPlatform& sdl) {
    const BattleState& b = g.battle;
    const int step = g.shell.sceneStep, modal = g.shell.modalState;
    if (g.shell.pictureFailed) return "a picture failed to load";
    if (!oneOf(step, kSteps)) return "step " + std::to_string(step);
    if (!oneOf(modal, kPopups)) return "pop-up " + std::to_string(modal);
    // The return-to-title dialog may appear only in steps 8, 14, 18, 42 and 45.
    if (modal == 1 && !oneOf(step, {8, 14, 18, 42, 45}))
        return "return-to-title dialog in step " + std::to_string(step);
    if (modal == 90 && !oneOf(step, {8, 14})) return "surrender dialog in step " + std::to_string(step);
    if (modal == -1 && !oneOf(step, {1, 8, 14, 18, 42, 45}))
        return "help page in step " + std::to_string(step);
    if (modal == 96 && !oneOf(step, {10, 30, 88})) return "level-up pop-up in step " + std::to_string(step);
    if (b.activeSide != 0 && b.activeSide != 1) return "activeSide " + std::to_string(b.activeSide);
    for (int side = 0; side < kSides; ++side)
        if (std::string broken = sideCheck(b, side, step >= 5); !broken.empty()) return broken;
    // Only the player's items are checked.
    for (const ItemCard& item : b.items[0])
        if (item.used != 0 && item.used != 1) return "item used flag " + std::to_string(item.used);
    const SpriteTables& t = g.sprites;
    // All six results are built before any is tested, so every table is scanned. The first
    // non-empty result, in layer order, is returned.
    for (std::string broken :
         {spritesLoaded(t.layer1, "layer1", sdl), spritesLoaded(t.layer2, "layer2", sdl),
          spritesLoaded(t.layer3, "layer3", sdl), spritesLoaded(t.layer4, "layer4", sdl),
          spritesLoaded(t.layer5, "layer5", sdl), spritesLoaded(t.layer6, "layer6", sdl)})
        if (!broken.empty()) return broken;
    return {};
}

} // namespace lcq::replay
