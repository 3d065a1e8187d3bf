// Backgrounds and interface sheets of the title, shop, deck editor, menus, result and tournament.
#include "generators.h"
#include "screens_parts.h"

#include <array>

namespace assetgen {

namespace {

// Pairs an output name with the function that paints and returns that picture.
struct ScreenPicture {
    const char* name;
    Canvas (*draw)();
};

// Every picture of this group, with the painter that draws it.
constexpr std::array<ScreenPicture, 41> kPictures{{
    {"bg01", screens::title},                   // 0
    {"bg04", screens::shopTable},               // 1
    {"bg05", screens::deckShelf},               // 2
    {"bg06", screens::deckContents},            // 3
    {"bg07", screens::seriesChoice},            // 4
    {"bg08", screens::manual},                  // 5
    {"bg09", screens::deckErase},               // 6
    {"bg11", screens::shopInterior},            // 7
    {"bg12", screens::capsuleMachine},          // 8
    {"bg13", screens::memberCard},              // 9
    {"bg15", screens::bracketHall},             // 10
    {"bg20", screens::endScreen},               // 11
    {"bg90", screens::options},                 // 12
    {"bg99", screens::battleCover},             // 13
    {"sys01", screens::buttons},                // 14
    {"sys06", screens::rankLetters},            // 15
    {"sys07", screens::learningWindow},         // 16
    {"sys08", screens::learningBar},            // 17
    {"sys09", screens::backButton},             // 18
    {"sys10", screens::newCardLabel},           // 19
    {"sys11", screens::seriesPanels},           // 20
    {"sys12", screens::priceTag},               // 21
    {"sys13", screens::messageBase},            // 22
    {"sys14", screens::messageFrame},           // 23
    {"sys15", screens::managerFaces},           // 24
    {"msgc1", screens::visitorFace},            // 25
    {"sys16", screens::exitSign},               // 26
    {"sys17", screens::packs},                  // 27
    {"sys18", screens::stamps},                 // 28
    {"sys19", screens::bigButtons},             // 29
    {"sys20", screens::stampCard},              // 30
    {"menu1", screens::menuBar},                // 31
    {"DS", screens::deckPlate},                 // 32
    {"SH01", screens::managerAtCounter},        // 33
    {"SH02", screens::memberBoard},             // 34
    {"SH03", screens::practiceStand},           // 35
    {"SH99", screens::pointsPanel},             // 36
    {"sh00", screens::hotSpotLabels},           // 37
    {"POS/p01.bmp", screens::posterNewSeries},  // 38
    {"POS/p02.bmp", screens::posterTournament}, // 39
    {"POS/p03.bmp", screens::posterCapsules},   // 40
}};

// Entries from this index to the end go through Output::poster and the rest through
// Output::picture, so a new ordinary picture must go before the posters and this index must move
// with it.
constexpr std::size_t kFirstPoster = 38; // the wall posters are ordinary bitmap files
// The array size is fixed at 41, so this fails the build if the poster index and the table length
// drift apart, for example when an entry is added before the posters without raising kFirstPoster.
static_assert(kPictures.size() == kFirstPoster + 3);

} // namespace

// Paints each entry once, in table order, and passes it straight to the output; the index alone
// decides whether it is a poster, not the name.
void generateScreens(Output& out) {
    for (std::size_t i = 0; i < kPictures.size(); ++i) {
        // Each painter builds its canvas from scratch; the loop keeps no state between pictures.
        const Canvas picture = kPictures[i].draw();
        if (i >= kFirstPoster)
            out.poster(kPictures[i].name, picture);
        else
            out.picture(kPictures[i].name, picture);
    }
}

} // namespace assetgen
