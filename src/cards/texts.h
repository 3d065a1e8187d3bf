#pragma once
// The game's texts in the player's language. Every text a player reads is written in the source as a
// Msg: its context (a stable name such as "shop:menu:2") and its Japanese wording. In Japanese the
// game shows the wording exactly as written; in another language it shows that language's
// translation from the message catalogue, or the Japanese wording where a translation is missing.
// Texts of several lines hold their Japanese lines joined by "\n"; a translation of them is wrapped
// by words into the lines of the text's box (text_boxes.h), measured with the real font.
#include "cards/message_catalogue.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lcq {

enum class Language : int { kJapanese = 0, kEnglish = 1 };

// The language's short name ("ja", "en"), and the language of a short name (nothing when unknown).
std::string_view languageCode(Language language);
bool languageOfCode(std::string_view code, Language& language);

struct Msg {
    std::string_view context;
    std::string_view ja;
    constexpr Msg(std::string_view c, std::string_view japanese) : context(c), ja(japanese) {}
};

// A text's lines; the views stay valid as long as the Texts that made them keeps its language.
inline constexpr int kMaxTextLines = 6;
struct TextLines {
    std::array<std::string_view, kMaxTextLines> line{};
    int count = 0;
};

// The width in pixels of a text as the game's font draws it.
using TextMeasure = std::function<int(std::string_view)>;

class Texts {
  public:
    // Japanese needs no catalogue; another language shows the catalogue's translations.
    void setLanguage(Language language, MessageCatalogue catalogue = {});
    Language language() const { return language_; }
    bool japanese() const { return language_ == Language::kJapanese; }
    const MessageCatalogue& catalogue() const { return catalogue_; }

    // The text as the player reads it. No allocation: the view points into the program or the
    // catalogue.
    std::string_view operator()(const Msg& m) const;
    // The text split into its lines: the Japanese at its "\n"s, a translation wrapped into its box
    // (done once per text and kept, so a text drawn every frame is wrapped only the first time).
    TextLines lines(const Msg& m, const TextMeasure& measure) const;

  private:
    Language language_ = Language::kJapanese;
    MessageCatalogue catalogue_;
    mutable std::map<std::string_view, std::vector<std::string>, std::less<>> wrapped_;
};

// Splits a text at its "\n"s (at most kMaxTextLines lines; the rest stays on the last line).
TextLines splitLines(std::string_view text);
// Wraps a text by words into lines at most `width` pixels wide: each "\n" starts a new line, a line's
// leading spaces are kept as its indent (a note starting "* " hangs its further lines under its
// words), and a word wider than the box stands alone on its line.
std::vector<std::string> wrapWords(std::string_view text, int width, const TextMeasure& measure);

} // namespace lcq
