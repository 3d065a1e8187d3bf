/*
 * Chooses the text a player reads for each Msg: the Japanese wording, or the catalogue's
 * translation with the Japanese as the fallback. Japanese lines come from splitting at "\n". A
 * translation is word-wrapped to the width textBox gives its context, and the result is cached per
 * context in wrapped_. The returned views point into that cache, and setLanguage clears it, so
 * lines made before a language change must not be kept past it.
 */
#include "cards/texts.h"

#include "cards/text_boxes.h"

namespace lcq {

namespace {

// The order must match the Language values, because languageCode indexes this array by the enum's
// int.
constexpr std::string_view kCodes[] = {"ja", "en"}; // by Language

} // namespace

std::string_view languageCode(const Language language) {
    return kCodes[static_cast<int>(language)];
}

bool languageOfCode(const std::string_view code, Language& language) {
    for (int i = 0; i < int(std::size(kCodes)); ++i) {
        if (kCodes[i] != code) continue;
        language = static_cast<Language>(i);
        return true;
    }
    return false;
}

void Texts::setLanguage(const Language language, MessageCatalogue catalogue) {
    language_ = language;
    catalogue_ = language == Language::kJapanese ? MessageCatalogue{} : std::move(catalogue);
    // Cached wraps belong to the old translation, and views handed out from them dangle after
    // this.
    wrapped_.clear();
}

std::string_view Texts::operator()(const Msg& m) const {
    if (japanese()) return m.ja;
    const std::string_view t = catalogue_.translate(m.context, m.ja);
    // An empty translation counts as missing and falls back to the Japanese.
    return t.empty() ? m.ja : t;
}

TextLines Texts::lines(const Msg& m, const TextMeasure& measure) const {
    const std::string_view t = japanese() ? std::string_view{} : catalogue_.translate(m.context, m.ja);
    if (t.empty()) return splitLines(m.ja);
    // The cache key is the context alone, so a second Msg with the same context reuses the first
    // one's wrap. Only the box's width is used here, not its line count.
    auto it = wrapped_.find(m.context);
    if (it == wrapped_.end())
        it = wrapped_.emplace(m.context, wrapWords(t, textBox(m.context).width, measure)).first;
    TextLines out;
    for (const std::string& line : it->second) {
        // Wrapped lines beyond kMaxTextLines are dropped.
        if (out.count == kMaxTextLines) break;
        out.line[out.count++] = line;
    }
    return out;
}

TextLines splitLines(std::string_view text) {
    TextLines out;
    while (true) {
        const std::size_t end = text.find('\n');
        // At the sixth line, splitting stops, and the rest, "\n"s included, stays on the last
        // line.
        if (end == std::string_view::npos || out.count == kMaxTextLines - 1) {
            out.line[out.count++] = text;
            return out;
        }
        out.line[out.count++] = text.substr(0, end);
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string> wrapWords(std::string_view text, const int width, const TextMeasure& measure) {
    std::vector<std::string> lines;
    while (true) {
        const std::size_t end = text.find('\n');
        std::string_view paragraph = text.substr(0, end);
        const std::size_t indent = paragraph.find_first_not_of(' ');
        std::string line(paragraph.substr(0, indent == std::string_view::npos ? paragraph.size() : indent));
        paragraph.remove_prefix(line.size());
        // A note (" * ...") hangs its further lines under its words.
        const std::string indentText = line + (paragraph.substr(0, 2) == "* " ? "  " : "");
        bool lineHasWord = false;
        while (!paragraph.empty()) {
            const std::size_t space = paragraph.find(' ');
            const std::string_view word = paragraph.substr(0, space);
            paragraph = space == std::string_view::npos ? std::string_view{} : paragraph.substr(space + 1);
            // Runs of spaces give empty words, which are skipped.
            if (word.empty()) continue;
            std::string candidate = line;
            if (lineHasWord) candidate += ' ';
            candidate += word;
            // The first word never breaks, so an over-wide word stands alone. With width 100, if
            // "a b" measures 90 and "a b c" measures 110, then "a b" is pushed and a new line
            // starts with the indent and "c".
            if (lineHasWord && measure(candidate) > width) {
                lines.push_back(line);
                line = indentText + std::string(word);
            } else {
                line = std::move(candidate);
            }
            lineHasWord = true;
        }
        lines.push_back(line);
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end + 1);
    }
}

} // namespace lcq
