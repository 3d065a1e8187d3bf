/*
 * Switches the game's language and draws, measures and centres texts in it. applyLanguage loads
 * the language's message catalogue and chooses a font face. The other functions branch on
 * g.texts.japanese(): Japanese texts keep fixed positions and fixed 19-pixel widths, and
 * translated texts are measured with p.TextWidth and centred on a 768-pixel-wide screen.
 */
#include "engine/game_texts.h"

#include "cards/cp932.h"
#include "cards/text_boxes.h"
#include "platform/game_path.h"
#include "state/game.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

namespace lcq {

namespace {

constexpr int kFaceOfJapanese = 0;   // IPA Gothic, every full-width character 19 pixels wide
constexpr int kFaceOfTranslated = 1; // IPA P Gothic

std::string languageFolder(const Language language) {
    return "DATA\\" + std::string(languageCode(language));
}

} // namespace

void applyLanguage(Game& g, Platform& p, const Language language) {
    // A repeated call for the language in use returns early; a translated language with an empty
    // catalogue is loaded again.
    if (language == g.texts.language() && (language == Language::kJapanese || !g.texts.catalogue().empty()))
        return;
    MessageCatalogue catalogue;
    if (language != Language::kJapanese) {
        const std::filesystem::path file =
            resolveAssetPath("LANG\\" + std::string(languageCode(language)) + ".mo");
        // An unreadable file still leaves the language set, with an empty catalogue.
        if (!catalogue.readFile(file))
            std::fprintf(stderr, "lcq: cannot read the %s texts from %s: the game shows its Japanese texts\n",
                         std::string(languageCode(language)).c_str(), utf8Path(file).c_str());
    }
    g.texts.setLanguage(language, std::move(catalogue));
    p.SetFontFace(language == Language::kJapanese ? kFaceOfJapanese : kFaceOfTranslated);
}

std::string localisedPicture(const Game& g, const std::string_view path) {
    if (g.texts.japanese()) return std::string(path);
    std::string_view name = path;
    // ".\DATA\C07" becomes "DATA\<code>\C07" when that file exists; any path outside DATA, or with
    // no translated copy, is returned unchanged.
    if (name.substr(0, 2) == ".\\") name.remove_prefix(2);
    if (name.substr(0, 5) != "DATA\\") return std::string(path);
    std::string local = languageFolder(g.texts.language()) + "\\" + std::string(name.substr(5));
    std::error_code ec;
    return std::filesystem::exists(resolveAssetPath(local), ec) ? local : std::string(path);
}

int textX(Game& g, Platform& p, const Msg& m, const std::string_view shown, const int x) {
    if (g.texts.japanese()) return x;
    const TextBox box = textBox(m.context);
    // A box centre below 0 keeps x; otherwise the text is centred on it, so a centre of 384 and a
    // width of 100 give 334.
    return box.centreX < 0 ? x : box.centreX - p.TextWidth(shown) / 2;
}

void drawMsg(Game& g, Platform& p, const int x, const int y, const Msg& m, const Color colour,
             const Color edge) {
    const std::string_view shown = g.texts(m);
    p.DrawText(textX(g, p, m, shown, x), y, shown, colour, edge);
}

TextLines msgLines(Game& g, Platform& p, const Msg& m) {
    return g.texts.lines(m, measureOf(p));
}

int shownWidth(const Game& g, Platform& p, const std::string_view text) {
    if (!g.texts.japanese()) return p.TextWidth(text);
    const int bytes = cp932Length(text);
    // Each two bytes count as one 19-pixel character: 10 bytes give 95 pixels, an odd byte is
    // dropped, and a negative length counts as 0.
    return 19 * ((bytes > 0 ? bytes : 0) / 2);
}

int centredX(const Game& g, Platform& p, const std::string_view text) {
    // A translated text 200 pixels wide starts at (768 - 200) / 2 = 284.
    return g.texts.japanese() ? bannerCentreX(text) : (768 - p.TextWidth(text)) / 2;
}

int centredBlockX(const Game& g, Platform& p, const std::span<const std::string> lines) {
    // An empty block starts at the screen's centre.
    if (lines.empty()) return 384;
    // For Japanese, the first line alone decides where every line starts.
    if (g.texts.japanese()) return bannerCentreX(lines[0]);
    int widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, p.TextWidth(line));
    return (768 - widest) / 2;
}

TextMeasure measureOf(Platform& p) {
    // The measure holds a reference to p, so it must not outlive the platform.
    return [&p](std::string_view text) { return p.TextWidth(text); };
}

} // namespace lcq
