/*
 * Builds save-data fixtures in layers, each calling the one before: the collection on top of the
 * starter data, then a second deck, then a member's statistics and profile, all written through
 * the save layer's own functions. EditorScreenTest's SetUp writes the folder's pictures and the
 * collection fixture before creating the Game. Its input helpers set FakePlatform's mouse, button
 * and key fields and run frames. A click or key holds its press for exactly one frame and releases
 * it on the next. takeSounds keeps a count of effects already returned, so each call yields only
 * the new ones.
 */
#include "editor_fixture.h"

#include "app/main_loop.h"
#include "cards/catalogue.h"
#include "engine/save_startup.h"
#include "engine/scene_machine.h"
#include "save/save_data.h"
#include "save/save_formats.h"
#include "save/save_names.h"

#include <fstream>
#include <iterator>

namespace lcq::testing {

namespace {

// The ten characters owned beyond the starter data; their count also feeds the statistics written
// by writeMemberTwoDecksFixture.
constexpr int kExtraCharacters[] = {1, 7, 10, 11, 13, 17, 22, 26, 27, 28};
// Item numbers start at 1, so item n is stored at flag index n-1.
constexpr int kExtraItems[] = {2, 7};

// Every picture the editor's screens and panels load.
std::vector<std::string> editorPictures() {
    std::vector<std::string> names{"bg00",  "bg04",  "bg05", "bg06", "bg09", "sys01",
                                   "sys04", "sys09", "DS",   "CC00", "CC00x"};
    char name[32]; // room for any int the formats below could print
    // Each character number gives two names, for example 5 gives "CC05" and "C05", and items 1 to
    // 8 give "IC01" to "IC08".
    for (int n = 1; n <= 28; ++n) {
        std::snprintf(name, sizeof name, "CC%02d", n);
        names.push_back(name);
        std::snprintf(name, sizeof name, "C%02d", n);
        names.push_back(name);
    }
    for (int n = 1; n <= 8; ++n) {
        std::snprintf(name, sizeof name, "IC%02d", n);
        names.push_back(name);
    }
    return names;
}

} // namespace

void writeCollectionFixture(const std::filesystem::path& dataDir) {
    DeckLeaders leaders{};
    writeStarterData(dataDir, leaders);
    // The limits are read only after the starter data is written, so seriesOfCard uses the limits
    // found in this folder.
    const CatalogueLimits limits = loadCatalogueLimits(dataDir);
    for (const int card : kExtraCharacters)
        addToCollection(dataDir, seriesOfCard(limits, card), card);
    // The item flags are read back from the folder, changed, and written out again as a whole
    // file.
    CollectionFlags items = loadItemFlags(dataDir);
    for (const int item : kExtraItems)
        items[item - 1] = 1;
    writeSaveFile(dataDir, kItemCollectionFile, collectionValues(items));
}

void writeTwoDecksFixture(const std::filesystem::path& dataDir) {
    writeCollectionFixture(dataDir);
    DeckLeaders leaders{};
    // The leaders already saved are loaded first, so saving into slot 5 keeps the starter deck's
    // entry.
    loadDeckLeaders(dataDir, leaders);
    saveDeck(dataDir, 5, kSecondDeck, leaders);
}

void writeMemberTwoDecksFixture(const std::filesystem::path& dataDir) {
    writeTwoDecksFixture(dataDir);
    createStats(dataDir, LocalDateTime{2013, 10, 5});
    PlayerStats stats;
    // 7 + 10 = 17 characters and 3 + 2 = 5 items: the starter deck's cards plus the extras.
    stats.characterCardsOwned = 7 + static_cast<int>(std::size(kExtraCharacters));
    stats.itemCardsOwned = 3 + static_cast<int>(std::size(kExtraItems));
    writeSaveFile(dataDir, kStatsFile, statsValues(stats));
    PlayerProfile member;
    member.tournamentLevel = 1;
    member.points = 10;
    saveProfile(dataDir, member);
}

void EditorScreenTest::SetUp() {
    // The base SetUp runs first, because it makes the folder that the pictures and save files go
    // into.
    GameFolderTest::SetUp();
    for (const std::string& name : editorPictures())
        writePicture(name);
    writeCollectionFixture(folder / "DATA");
    g = std::make_unique<Game>();
}

void EditorScreenTest::enter(const int scene) {
    // The profile and deck list must be loaded into the Game before the scene change reads them.
    loadStartupData(*g);
    changeScene(*g, p, scene);
    frame();
}

void EditorScreenTest::frame() {
    runFrame(*g, p);
}

void EditorScreenTest::move(const int x, const int y) {
    p.mouseX = x;
    p.mouseY = y;
    frame();
}

// Three frames in all: one to move the pointer, one with the button held, one released, so the
// screen sees a press and a release.
void EditorScreenTest::click(const int x, const int y) {
    move(x, y);
    p.buttons = kMouseLeft;
    frame();
    p.buttons = 0;
    frame();
}

void EditorScreenTest::rclick(const int x, const int y) {
    move(x, y);
    p.buttons = kMouseRight;
    frame();
    p.buttons = 0;
    frame();
}

void EditorScreenTest::key(const int code) {
    p.keys[code] = true;
    frame();
    p.keys[code] = false;
    frame();
}

std::vector<std::string> EditorScreenTest::takeSounds() {
    const std::vector<std::string> all = p.soundFilesPlayed();
    // soundsSeen_ marks how many played effects were already returned.
    std::vector<std::string> fresh(all.begin() + std::ptrdiff_t(soundsSeen_), all.end());
    soundsSeen_ = all.size();
    return fresh;
}

std::vector<int> EditorScreenTest::fileBytes(const std::string& name) const {
    std::ifstream in(folder / "DATA" / name, std::ios::binary);
    std::vector<int> bytes;
    for (std::istreambuf_iterator<char> it(in), end; it != end; ++it)
        bytes.push_back(static_cast<unsigned char>(*it));
    return bytes;
}

} // namespace lcq::testing
