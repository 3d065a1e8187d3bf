#pragma once
// What an open card information panel shows: its text lines and where they stand.
#include "cards/card_texts.h"

namespace lcq {

inline constexpr int kPanelOverlaySlot = 20; // layer4: the dim sheet behind a panel
inline constexpr int kPanelPictureSlot = 23; // layer4: the card's picture

// Pop-ups (modalState) of the panels.
inline constexpr int kModalCardPanel = 2;
inline constexpr int kModalItemPanel = 3;
inline constexpr int kModalAbilityBanner = 9;

struct PanelState {
    PanelTexts texts;
    // Where the ability banner's centred lines start, worked out once when it opens.
    int ownerX = 0, abilityX = 0, descriptionX = 0;
};

// The character information panel: its texts, the card's picture "C%02d" at (200, 60).

} // namespace lcq
