// lcq-assetgen GAMEDIR [--contact-sheet DIR]: draws every picture of the game into GAMEDIR/DATA/ and
// the window's icon into GAMEDIR/icon.png, and writes review sheets of them (to DIR, by default the
// folder that holds GAMEDIR). For each language whose texts lie in GAMEDIR/LANG/ (en.mo), the pictures
// with words are drawn again in that language into GAMEDIR/DATA/en/.
// lcq-assetgen --icons DIR: draws the desktop icon into DIR/hicolor/NxN/apps/luminous-card-quest.png,
// and the program's icon on Windows into DIR/luminous-card-quest.ico.
#include "generators.h"
#include "icons.h"
#include "words.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

// Draws every picture group in the language of the pass and writes its contact sheets.
void drawAll(const std::filesystem::path& gameDir, const std::filesystem::path& sheetDir,
             const std::string& language) {
    assetgen::Output out(gameDir, language);
    assetgen::generateCards(out);
    assetgen::generateBattleArt(out);
    assetgen::generateScreens(out);
    assetgen::generatePages(out);
    out.writeContactSheets(sheetDir);
}

} // namespace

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
        drawAll(gameDir, sheetDir, {});
        assetgen::writeWindowIcon(gameDir / "icon.png");
        // Each language with texts in GAMEDIR/LANG/ gets its own drawing of the pictures with words.
        std::error_code ec;
        for (std::filesystem::directory_iterator it(gameDir / "LANG", ec), end; !ec && it != end;
             it.increment(ec)) {
            lcq::Language language = lcq::Language::kJapanese;
            if (it->path().extension() != ".mo" || !lcq::languageOfCode(it->path().stem().string(), language))
                continue;
            lcq::MessageCatalogue catalogue;
            if (!catalogue.readFile(it->path())) throw std::runtime_error(it->path().string() + ": damaged");
            lcq::Texts texts;
            texts.setLanguage(language, std::move(catalogue));
            assetgen::useTexts(&texts);
            drawAll(gameDir, sheetDir, it->path().stem().string());
            assetgen::useTexts(nullptr);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lcq-assetgen: %s\n", e.what());
        assetgen::shutdownText();
        return 1;
    }
    assetgen::shutdownText();
    return 0;
}
