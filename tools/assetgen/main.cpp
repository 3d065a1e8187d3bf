// lcq-assetgen GAMEDIR [--contact-sheet DIR]: draws every picture of the game into GAMEDIR/DATA/ and
// the window's icon into GAMEDIR/icon.png, and writes review sheets of them (to DIR, by default the
// folder that holds GAMEDIR).
// lcq-assetgen --icons DIR: draws the desktop icon into DIR/hicolor/NxN/apps/luminous-card-quest.png,
// and the program's icon on Windows into DIR/luminous-card-quest.ico.
#include "generators.h"
#include "icons.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--icons") {
        try {
            assetgen::writeIcons(argv[2], "luminous-card-quest");
        } catch (const std::exception& e) {
            std::fprintf(stderr, "lcq-assetgen: %s\n", e.what());
            return 1;
        }
        return 0;
    }
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--contact-sheet")) {
        std::fprintf(stderr, "usage: %s GAMEDIR [--contact-sheet DIR] | --icons DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path gameDir = argv[1];
    // The folder that holds GAMEDIR ("build/game/" gives "build").
    const std::filesystem::path sheetDir =
        argc == 4 ? std::filesystem::path(argv[3])
                  : (std::filesystem::absolute(gameDir) / "..").lexically_normal();
    try {
        assetgen::Output out(gameDir);
        assetgen::generateCards(out);
        assetgen::generateBattleArt(out);
        assetgen::generateScreens(out);
        assetgen::generatePages(out);
        assetgen::writeWindowIcon(gameDir / "icon.png");
        out.writeContactSheets(sheetDir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lcq-assetgen: %s\n", e.what());
        assetgen::shutdownText();
        return 1;
    }
    assetgen::shutdownText();
    return 0;
}
