#pragma once
// The painters of the screen backgrounds and interface sheets, one per picture file.
#include "canvas.h"

namespace assetgen::screens {

// Front-end: title, manual, options, cover, end screen.
Canvas title();       // bg01
Canvas manual();      // bg08
Canvas options();     // bg90
Canvas battleCover(); // bg99
Canvas endScreen();   // bg20

// Shop floor: the interior with its hot spots, the capsule machine and the things standing in the shop.
Canvas shopInterior();     // bg11
Canvas capsuleMachine();   // bg12
Canvas managerAtCounter(); // SH01
Canvas memberBoard();      // SH02
Canvas practiceStand();    // SH03
Canvas pointsPanel();      // SH99
Canvas hotSpotLabels();    // sh00
Canvas exitSign();         // sys16
Canvas posterNewSeries();  // POS/p01.bmp
Canvas posterTournament(); // POS/p02.bmp
Canvas posterCapsules();   // POS/p03.bmp

// Shop screens and deck editor backgrounds.
Canvas shopTable();    // bg04
Canvas deckShelf();    // bg05
Canvas deckContents(); // bg06
Canvas seriesChoice(); // bg07
Canvas deckErase();    // bg09
Canvas memberCard();   // bg13
Canvas bracketHall();  // bg15

// Interface sheets.
Canvas buttons();        // sys01
inline constexpr int kBackFace = 4; // sys01's cell of the back button (戻る)
Canvas rankLetters();    // sys06
Canvas learningWindow(); // sys07
Canvas learningBar();    // sys08
Canvas backButton();     // sys09
Canvas newCardLabel();   // sys10
Canvas seriesPanels();   // sys11
Canvas priceTag();       // sys12
Canvas messageBase();    // sys13
Canvas messageFrame();   // sys14
Canvas managerFaces();   // sys15
Canvas visitorFace();    // msgc1
Canvas packs();          // sys17
Canvas stamps();         // sys18
Canvas bigButtons();     // sys19
Canvas stampCard();      // sys20
Canvas menuBar();        // menu1
Canvas deckPlate();      // DS

} // namespace assetgen::screens
