#pragma once
// Every picture on screen is a Sprite in one of six fixed tables or the full-screen backdrop.
#include <array>
#include <cstdint>

namespace lcq {

struct Sprite {
    std::int32_t image = 0; // image handle; -1 after a failed load
    std::int32_t x = 0, y = 0;
    std::int32_t height = 0, width = 0; // note the order: height before width
    std::int32_t state = 0;             // 0 hidden, 1 opaque, 2.. alpha 255 - state, negative hidden
    std::int32_t zoomWidth = 0, zoomHeight = 0;
    std::int32_t srcX = 0, srcY = 0;
    std::int32_t angle = 0; // degrees; honoured in layer3 and layer6 only
};

inline constexpr int kLayer1Slots = 17;
inline constexpr int kLayer2Slots = 8;
inline constexpr int kLayer3Slots = 12;
inline constexpr int kLayer4Slots = 24;
inline constexpr int kLayer5Slots = 7;
inline constexpr int kLayer6Slots = 4;
inline constexpr int kHelpPageSlot = 20; // layer4: help page and panel backdrop
inline constexpr int kFadeSlot = 23;     // layer4: the full-screen fade sheet

struct SpriteTables {
    Sprite backdrop;
    std::array<Sprite, kLayer1Slots> layer1;
    std::array<Sprite, kLayer2Slots> layer2;
    std::array<Sprite, kLayer3Slots> layer3;
    std::array<Sprite, kLayer4Slots> layer4;
    std::array<Sprite, kLayer5Slots> layer5;
    std::array<Sprite, kLayer6Slots> layer6;
};

// Sets where a slot stands, its size and its state.

} // namespace lcq
