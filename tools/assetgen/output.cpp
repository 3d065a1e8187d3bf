// Writes the generated pictures under DATA/ and lays out the contact sheets for review.
#include "generators.h"
#include "words.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

constexpr int kThumbMaxW = 240; // cards (120x170) and item faces (240x170) stay at full size
constexpr int kThumbMaxH = 180;
// A cell is 10 px wider than the largest thumbnail and 26 px taller, which leaves room for the 4
// px top margin and the 12-point label set at kThumbMaxH + 8 below the cell's top.
constexpr int kCellW = 250;
constexpr int kCellH = 206;
// At most 48 pictures go on one sheet; a last sheet with fewer gets only as many rows as it needs.
constexpr int kSheetColumns = 8;
constexpr int kSheetRows = 6;
constexpr Rgb kSheetBack{48, 52, 64};

// A copy small enough for a contact-sheet cell, never enlarged.
Canvas thumbnail(const Canvas& c) {
    // The scale is the smaller of the two fits, capped at 1: a 768x480 page gives min(1, 0.3125,
    // 0.375) = 0.3125, so a 240x150 thumbnail.
    const float scale = std::min(
        {1.0f, static_cast<float>(kThumbMaxW) / c.width(), static_cast<float>(kThumbMaxH) / c.height()});
    // Truncation can bring a very thin picture to zero pixels, hence the floor of 1.
    const int w = std::max(1, static_cast<int>(c.width() * scale));
    const int h = std::max(1, static_cast<int>(c.height() * scale));
    Canvas t(w, h);
    t.pasteScaled(c, 0, 0, w, h, true);
    return t;
}

// Transparent parts show as a light checkerboard, so keyed pictures read as such.
void drawChecker(Canvas& sheet, int x, int y, int w, int h) {
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) {
            // The squares are 6 px and counted from the thumbnail's own corner, so every cell's
            // pattern starts the same way.
            const bool dark = ((xx / 6) + (yy / 6)) % 2 == 0;
            sheet.set(x + xx, y + yy, dark ? Rgb{200, 200, 206} : Rgb{232, 232, 238});
        }
}

void makeParentFolder(const std::filesystem::path& file) {
    // The error_code form lets the failure be rethrown with the folder's path in the message.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) throw std::runtime_error(file.parent_path().string() + ": cannot create folder: " + ec.message());
}

} // namespace

Output::Output(std::filesystem::path gameDir, std::string language)
    : dataDir_(std::move(gameDir) / "DATA"), language_(std::move(language)) {}

void Output::picture(const std::string& name, const Canvas& canvas) {
    // In a translation pass a picture drawn without words is skipped, so DATA/<language>/ holds
    // only pictures whose words differ; with an empty language the path gains no extra level and
    // everything goes straight into DATA/.
    const bool carriesWords = takeWordsDrawn();
    if (!language_.empty() && !carriesWords) return;
    const auto file = dataDir_ / language_ / name;
    makeParentFolder(file);
    canvas.writeGameBitmap(file);
    // The entry keeps the full size for the sheet's label, while the thumbnail is the shrunk copy.
    entries_.push_back({name, canvas.width(), canvas.height(), thumbnail(canvas)});
}

void Output::poster(const std::string& name, const Canvas& canvas) {
    // Same rule and bookkeeping as picture; only the file format differs.
    const bool carriesWords = takeWordsDrawn();
    if (!language_.empty() && !carriesWords) return;
    const auto file = dataDir_ / language_ / name;
    makeParentFolder(file);
    canvas.writeBitmap(file);
    entries_.push_back({name, canvas.width(), canvas.height(), thumbnail(canvas)});
}

void Output::writeContactSheets(const std::filesystem::path& folder) const {
    constexpr std::size_t kPerSheet = kSheetColumns * kSheetRows;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // With no entries no sheet is written; sheet numbers start at 1.
    for (std::size_t first = 0, sheetNo = 1; first < entries_.size(); first += kPerSheet, ++sheetNo) {
        const std::size_t count = std::min(kPerSheet, entries_.size() - first);
        // Ceiling division: 13 pictures on a sheet give 2 rows.
        const int rows = static_cast<int>((count + kSheetColumns - 1) / kSheetColumns);
        Canvas sheet(kCellW * kSheetColumns, kCellH * rows, kSheetBack);
        for (std::size_t i = 0; i < count; ++i) {
            const Entry& e = entries_[first + i];
            const int cx = static_cast<int>(i % kSheetColumns) * kCellW;
            const int cy = static_cast<int>(i / kSheetColumns) * kCellH;
            // The thumbnail is centred across the cell, and down within the 180 px band under a 4
            // px margin.
            const int tx = cx + (kCellW - e.thumb.width()) / 2;
            const int ty = cy + 4 + (kThumbMaxH - e.thumb.height()) / 2;
            // The checker goes down first so the thumbnail's transparent pixels let it show
            // through.
            drawChecker(sheet, tx, ty, e.thumb.width(), e.thumb.height());
            sheet.paste(e.thumb, tx, ty, true);
            const std::string label =
                e.name + "  " + std::to_string(e.width) + "x" + std::to_string(e.height);
            sheet.textCentred(cx + kCellW / 2, cy + kThumbMaxH + 8, label, 12, kWhite);
        }
        // A translation pass gets its own sheet names, so it does not overwrite the base pass's
        // sheets.
        const std::string prefix = language_.empty() ? "contact-sheet-" : "contact-sheet-" + language_ + "-";
        sheet.writePng(folder / (prefix + std::to_string(sheetNo) + ".png"));
    }
}

} // namespace assetgen
