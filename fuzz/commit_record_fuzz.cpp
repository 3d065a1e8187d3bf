// The commit record a kill leaves for the next start, fuzzed: DATA/save-commit holds the input beside a
// member's profile, and the start finishes the save it names or drops it. Whatever it holds, nothing
// crashes, nothing is written outside the folder, the record is gone afterwards unless the start says
// it could not be finished, and the profile still reads within its ranges.
#include "fuzz_check.h"
#include "save/save_data.h"
#include "save/save_file.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A game folder of this process's own, made afresh for each input and removed after it.
const fs::path& gameFolder() {
    static const fs::path folder = [] {
        const fs::path base = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
        return base / ("lcq-fuzz-commit-" + std::to_string(::getpid()));
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, const std::size_t size) {
    const fs::path dir = gameFolder() / "DATA";
    fs::create_directories(dir);
    const char profile[14] = {1, 0, 1, 0, 0, 0, 0, 0, 3, 0, 1, 1, 0, 0};
    std::ofstream(dir / "pdata2", std::ios::binary).write(profile, sizeof profile);
    std::ofstream(dir / lcq::kCommitRecordName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const bool finished = lcq::recoverSaveFolder(dir);
    FUZZ_CHECK(!finished || !fs::exists(dir / lcq::kCommitRecordName));
    for (const auto& entry : fs::directory_iterator(gameFolder()))
        FUZZ_CHECK(entry.path().filename() == "DATA");
    lcq::PlayerProfile read;
    lcq::loadProfile(dir, read);
    FUZZ_CHECK(read.tournamentLevel >= 0 && read.tournamentLevel <= 6);
    FUZZ_CHECK(read.points >= 0 && read.points <= 999);
    fs::remove_all(gameFolder());
    return 0;
}
