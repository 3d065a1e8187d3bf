// A whole DATA folder of fuzzed save files, run through every operation that reads them, including
// those that read, change and rewrite a file. The input is a list of records: one byte choosing the
// file, one byte of length, then that many bytes of content. Files not named are missing.
#include "cards/catalogue.h"
#include "fuzz_check.h"
#include "save/save_data.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr std::array<const char*, 12> kFiles{"sys0",   "pdata0", "pdata1", "pdata2", "ddata0", "ddata1",
                                             "ddata2", "card0",  "card1",  "card2",  "card10", "savet"};

// A folder of this process's own, made afresh for each input and removed after it (libFuzzer ends
// a timed run without running exit handlers).
const std::filesystem::path& dataDir() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        return base / ("lcq-fuzz-" + std::to_string(::getpid()));
    }();
    return folder;
}

void layOutFolder(const std::uint8_t* data, std::size_t size) {
    std::filesystem::create_directories(dataDir());
    while (size >= 2) {
        const char* name = kFiles[data[0] % kFiles.size()];
        const std::size_t length = std::min<std::size_t>(data[1], size - 2);
        std::ofstream(dataDir() / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(data + 2), static_cast<std::streamsize>(length));
        data += 2 + length;
        size -= 2 + length;
    }
}

void checkLoadedValues(const std::filesystem::path& dir) {
    lcq::PlayerProfile profile;
    lcq::loadProfile(dir, profile);
    FUZZ_CHECK(profile.tournamentLevel >= 0 && profile.tournamentLevel <= 6);
    FUZZ_CHECK(profile.stampCount >= 0 && profile.stampCount <= 48);
    lcq::DeckLeaders leaders;
    lcq::loadDeckLeaders(dir, leaders);
    for (const int leader : leaders)
        FUZZ_CHECK(leader == 0 || lcq::isCharacterNumber(leader));
    for (int slot = 0; slot < lcq::kDeckSlots; ++slot) {
        lcq::DeckCards deck{};
        lcq::loadDeck(dir, slot, deck);
        for (int i = 0; i < lcq::kDeckCharacters; ++i)
            FUZZ_CHECK(deck[i] == 0 || lcq::isCharacterNumber(deck[i]));
    }
    lcq::TournamentRecord record;
    lcq::loadTournament(dir, record);
    FUZZ_CHECK(lcq::isTournamentKind(record.tournamentKind));
    const lcq::JoinDate date = lcq::loadJoinDate(dir);
    FUZZ_CHECK(date.month == 99 || (date.month >= 1 && date.month <= 12));
    for (int index = -1; index <= 13; ++index)
        lcq::catalogueLimit(dir, index);
    lcq::readShopCardFlags(dir);
    lcq::loadItemFlags(dir);
}

void runChangingOperations(const std::filesystem::path& dir, const std::uint8_t choice) {
    lcq::PlayerProfile profile;
    lcq::loadProfile(dir, profile);
    lcq::recordBattle(dir, profile, 1 + choice % 2, choice % 6, choice, choice % 2);
    lcq::recordCapsuleDraw(dir, profile, choice % 2, lcq::duplicatePoints(choice % 30));
    lcq::countNewCharacter(dir, profile);
    FUZZ_CHECK(profile.comLevel >= 0 && profile.comLevel <= 6);
    const std::optional<lcq::PlayerStats> stats = lcq::loadStats(dir);
    if (stats) FUZZ_CHECK(stats->wins <= 9999 && stats->characterCardsOwned <= 99);
    for (int series = 0; series <= 4; ++series) {
        lcq::isSeriesComplete(dir, series);
        lcq::addToCollection(dir, series, choice % 31 - 1);
        lcq::loadSeriesFlags(dir, series);
    }
    lcq::DeckLeaders leaders;
    lcq::loadDeckLeaders(dir, leaders);
    lcq::DeckCards deck{};
    lcq::loadDeck(dir, choice % 8, deck);
    lcq::saveDeck(dir, choice % 9, deck, leaders);
    lcq::clearDeck(dir, (choice + 1) % 9, leaders);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, const std::size_t size) {
    layOutFolder(data, size);
    checkLoadedValues(dataDir());
    runChangingOperations(dataDir(), size > 0 ? data[size - 1] : 0);
    checkLoadedValues(dataDir()); // and again on what the operations wrote
    std::filesystem::remove_all(dataDir());
    return 0;
}
