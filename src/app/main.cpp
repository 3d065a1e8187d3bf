// The game program: the real window, the real clock, the player's mouse. Each session is recorded
// into replays/ in the game folder (--no-record turns that off); --watch FILE shows a recorded one.
//
// The game reads its pictures and sounds (DATA/ and SE/) from one folder and keeps the player's files
// (the save files in DATA/, comfort.txt, screenshots/, replays/) in the folder it runs from. An
// installed game, or the one ./play builds, reads its data where it was installed (or built) and runs
// from the player's own folder; --game-dir runs from a given folder holding both, and a program with
// no installed data beside it runs from the current folder. On Windows the game runs from the folder of
// lcq.exe, which the player unpacked from the zip, and its saves go into that folder's DATA\.
#include "app/session_app.h"
#include "cards/texts.h"
#include "lcq_version.h"
#include "platform/game_folder.h"
#include "platform/game_path.h"
#include "platform/os.h"
#include "platform/sdl_platform.h"
#include "platform/startup_checks.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr char kUsage[] =
    "usage: lcq [--game-dir DIR] [--lang ja|en] [--no-record] [--watch REPLAY [--speed N]] [--version]\n"
    "           [--check-display] [--help]\n"
    "  --game-dir DIR   run from DIR: its DATA/ and SE/ hold the pictures and sounds and the saves\n"
    "  --lang ja|en     play in Japanese or English this time (the comfort settings keep the choice)\n"
    "  --no-record      play without recording the session into replays/\n"
    "  --watch REPLAY   show a recorded session in the window, at the speed of your settings\n"
    "  --speed N        with --watch: show it at 1, 2 or 4 times the normal pace (Space held: 4)\n"
    "  --version        print the version and exit\n"
    "  --check-display  exit 0 when a window can be opened, else say so and exit 1\n"
    "Without --game-dir the game keeps your saves in your game folder,\n"
    "${XDG_DATA_HOME:-~/.local/share}/luminous-card-quest/, made on the first start.\n";

// One game at a time per game folder: two would write each other's save files.
// False (with a message) when another game holds the folder; the lock is kept until the program ends.
bool lockFolder(const fs::path& folder) {
    if (lcq::lockGameFolder(folder) != lcq::FolderLock::kInUse) return true;
    std::error_code ec;
    std::fprintf(stderr, "lcq: the game is already running from %s\n",
                 lcq::utf8Path(fs::absolute(folder, ec)).c_str());
    return false;
}

// Runs from `folder`, which holds the pictures and sounds as well as the saves.
bool enterOwnFolder(const fs::path& folder) {
    std::error_code ec;
    fs::current_path(folder, ec);
    if (ec) {
        std::fprintf(stderr, "lcq: cannot enter %s\n", lcq::utf8Path(folder).c_str());
        return false;
    }
    const fs::path here = fs::current_path(ec);
    lcq::setAssetFolder(here);
    return lockFolder(here);
}

// Runs from the player's folder, reading the pictures, sounds and texts from `installed`.
bool enterPlayerFolder(const fs::path& installed) {
    const fs::path folder = lcq::playerGameFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (folder.empty()) {
        std::fprintf(stderr, "lcq: neither XDG_DATA_HOME nor HOME is set, so there is no game folder\n");
        return false;
    }
    // The lock comes before anything in the folder changes, so that a second game touches nothing.
    std::error_code ec;
    const bool made = fs::create_directories(folder, ec);
    if (!lockFolder(folder)) return false;
    const lcq::FolderResult result = lcq::prepareGameFolder(installed, folder);
    if (!result.ok) {
        std::fprintf(stderr, "lcq: %s\n", result.error.c_str());
        return false;
    }
    if (made) std::fprintf(stderr, "lcq: made your game folder %s\n", lcq::utf8Path(folder).c_str());
    if (result.copiesRemoved > 0)
        std::fprintf(stderr,
                     "lcq: removed %d copies of the game's pictures, sounds and texts an earlier version had "
                     "put in %s; the game reads them from %s\n",
                     result.copiesRemoved, lcq::utf8Path(folder).c_str(), lcq::utf8Path(installed).c_str());
    if (result.copiesKept > 0)
        std::fprintf(stderr, "lcq: %d old copies of the game's files in %s could not be removed\n",
                     result.copiesKept, lcq::utf8Path(folder).c_str());
    lcq::setAssetFolder(fs::absolute(installed, ec));
    fs::current_path(folder, ec);
    if (ec) std::fprintf(stderr, "lcq: cannot enter %s\n", lcq::utf8Path(folder).c_str());
    return !ec;
}

// Moves into the folder the game runs from, holding its lock, and names where the pictures and sounds
// are; false (with a message) when it cannot.
bool enterGameFolder(const char* givenFolder, const lcq::GameData& installed) {
    if (givenFolder) return enterOwnFolder(givenFolder);
    // Windows: the game is the unpacked folder of lcq.exe, its saves beside its pictures.
    if (const fs::path own = lcq::os::programGameFolder(); !own.empty()) return enterOwnFolder(own);
    if (installed.place == lcq::DataPlace::kNone) return enterOwnFolder("."); // a game folder of its own
    return enterPlayerFolder(installed.folder);
}

} // namespace

int main(int argc, char** argv) {
    const char* givenFolder = nullptr;
    const lcq::GameData installed = lcq::installedDataFor(lcq::os::programFile());
    lcq::PlayOptions options;
    options.noDisplayMessage = lcq::noDisplayMessage(installed.place);
    fs::path watch;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--version") {
            std::printf("lcq %s\n", lcq::kGameVersion);
            return EXIT_SUCCESS;
        }
        if (arg == "--check-display") {
            if (lcq::SdlPlatform::displayOpens()) return EXIT_SUCCESS;
            std::fprintf(stderr, "%s\n", options.noDisplayMessage.c_str());
            return EXIT_FAILURE;
        }
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return EXIT_SUCCESS;
        }
        if (arg == "--no-record") {
            options.record = false;
            continue;
        }
        if (arg == "--watch" && i + 1 < argc) {
            std::error_code ec;
            watch = fs::absolute(argv[++i], ec); // named from where the program was started
            continue;
        }
        if (arg == "--speed" && i + 1 < argc) {
            const std::string_view n = argv[++i];
            options.speed = n == "1" ? 1 : n == "2" ? 2 : n == "4" ? 4 : -1;
            if (options.speed > 0) continue;
        }
        if (arg == "--lang" && i + 1 < argc) {
            lcq::Language language = lcq::Language::kJapanese;
            if (!lcq::languageOfCode(argv[++i], language)) {
                std::fprintf(stderr, "lcq: --lang takes ja or en\n");
                return 2;
            }
            options.language = static_cast<int>(language);
            continue;
        }
        if (arg == "--game-dir" && i + 1 < argc) {
            givenFolder = argv[++i];
            continue;
        }
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (options.speed != 0 && watch.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!enterGameFolder(givenFolder, installed)) return EXIT_FAILURE;

    return watch.empty() ? lcq::playGame(options) : lcq::watchSession(watch, options);
}
