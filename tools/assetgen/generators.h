#pragma once
// The picture groups of the game folder. Each group draws its pictures and hands them to Output,
// which writes them under DATA/ and keeps a small copy for the contact sheets.
#include "canvas.h"

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

class Output {
  public:
    // `language` names a translation pass ("en"): only the pictures that carry words are written,
    // into DATA/<language>/.
    explicit Output(std::filesystem::path gameDir, std::string language = {});

    // Writes DATA/<name> as a game bitmap (two-space header); name may hold a folder: "HLP/h01".
    void picture(const std::string& name, const Canvas& canvas);
    // Writes DATA/<name> as an ordinary bitmap file: "POS/p01.bmp".
    void poster(const std::string& name, const Canvas& canvas);
    // One or more PNG sheets showing every picture written so far with its name:
    // contact-sheet-N.png, or contact-sheet-LANGUAGE-N.png for a translation pass.
    void writeContactSheets(const std::filesystem::path& folder) const;

  private:
    struct Entry {
        std::string name;
        int width, height;
        Canvas thumb;
    };
    std::filesystem::path dataDir_;
    std::string language_;
    std::vector<Entry> entries_;
};

// Character and item cards, portraits, field pictures, card backs and slots.
void generateCards(Output& out);
// Battle pieces: stages, plates, counters, digits, banners, effects, dice, buttons of the battle.
void generateBattleArt(Output& out);
// Backgrounds and interface sheets of the title, shop, deck editor, menus, result and tournament.
void generateScreens(Output& out);
// The manual pages h01..h19 and the battle help pages help01..help05.
void generatePages(Output& out);

} // namespace assetgen
