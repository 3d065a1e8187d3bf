/*
 * Builds card picture paths from card numbers and loads a deck's ten faces into a sprite table. A
 * character number of zero or less gives cell 00. An item number of zero or less falls back to the
 * character path for 00. showDeckPreview stops at the first picture that fails to load, leaving
 * the slots before it loaded.
 */
#include "match/deck_preview.h"

#include "engine/assets.h"
#include "engine/sprite.h"
#include "state/game.h"

#include <cstdio>

namespace lcq {

namespace {

PicturePath numberedPicture(const char* pattern, int number) {
    PicturePath path{};
    // snprintf cuts the path to the 24-byte array and always ends it with a terminator.
    std::snprintf(path.data(), path.size(), pattern, number);
    return path;
}

} // namespace

PicturePath characterPicture(const int number) {
    return numberedPicture("DATA\\CC%02d", number > 0 ? number : 0);
}

PicturePath itemPicture(const int number) {
    return number > 0 ? numberedPicture("DATA\\IC%02d", number) : characterPicture(0);
}

bool showDeckPreview(Game& g, Platform& p, Sprite* slots, const DeckCards& deck, const int state) {
    for (int k = 0; k < kDeckCharacters + kDeckItems; ++k) {
        Sprite& card = slots[k];
        const PicturePath path = k < kDeckCharacters ? characterPicture(deck[k]) : itemPicture(deck[k]);
        if (!loadSprite(g, p, card, path.data())) return false;
        layOutSprite(card, 54 + 135 * (k % 5), k < 5 ? 55 : 235, 120, 170, 0, 0, state);
    }
    return true;
}

} // namespace lcq
