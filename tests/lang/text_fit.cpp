// lcq-text-fit MOFILE FONT [--long]: measures every translated text of a compiled catalogue with the
// real font, at the game's size, against its box: no text wider than its box, none needing more
// lines than its box has. Prints each text that does not fit and exits 1 when there is one.
// With --long every translation is first made 30 % longer, as a wordier language would be, and the
// boxes that would have no room are listed (exit 0: a report of where the layout is tight).
#include "cards/message_catalogue.h"
#include "cards/text_boxes.h"
#include "cards/texts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <string>
#include <string_view>

namespace {

constexpr int kFontPixels = 19; // the game's size: a full-width character 19 pixels wide

// A format's conversions filled with the widest values they take: numbers as wide as their field
// (at least two digits), a name as the longest item name.
std::string withSampleValues(const std::string& text, const std::string& longestItem) {
    static const std::regex conversion(R"(%(0?)(\d*)([ds%]))");
    std::string out;
    auto at = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), conversion), end; it != end; ++it) {
        out.append(at, text.cbegin() + it->position());
        const std::string kind = (*it)[3];
        const int width = (*it)[2].length() ? std::stoi((*it)[2]) : 2;
        out += kind == "%" ? "%" : kind == "s" ? longestItem : std::string(std::max(width, 2), '8');
        at = text.cbegin() + it->position() + it->length();
    }
    out.append(at, text.cend());
    return out;
}

// Every paragraph 30 % longer: a short one by letters added to its last word, a longer one by
// added words of five letters.
std::string lengthened(const std::string& text) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string paragraph =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        out += paragraph;
        const std::size_t extra = (paragraph.size() * 3 + 9) / 10;
        if (extra <= 5) {
            out += std::string(extra, 'x');
        } else {
            for (std::size_t added = 0; added < extra; added += 6)
                out += " xxxxx";
        }
        if (end == std::string::npos) return out;
        out += '\n';
        start = end + 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: lcq-text-fit MOFILE FONT [--long]\n");
        return 2;
    }
    const bool longer = argc > 3 && std::string_view(argv[3]) == "--long";
    lcq::MessageCatalogue catalogue;
    if (!catalogue.readFile(argv[1]) || catalogue.empty()) {
        std::fprintf(stderr, "lcq-text-fit: cannot read %s\n", argv[1]);
        return 1;
    }
    if (TTF_Init() != 0) return 1;
    TTF_Font* font = TTF_OpenFont(argv[2], kFontPixels);
    if (!font) {
        std::fprintf(stderr, "lcq-text-fit: cannot open %s\n", argv[2]);
        return 1;
    }
    const lcq::TextMeasure measure = [font](std::string_view text) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h);
        return w;
    };
    std::string longestItem;
    for (const lcq::CatalogueEntry& e : catalogue.entries())
        if (e.context.starts_with("item:") && e.context.ends_with(":name") &&
            measure(e.translation) > measure(longestItem))
            longestItem = e.translation;

    int misfits = 0, measured = 0;
    for (const lcq::CatalogueEntry& e : catalogue.entries()) {
        const lcq::TextBox box = lcq::textBox(e.context);
        if (box.lines == 0) continue; // drawn into a picture: the generator fits it
        ++measured;
        std::string text = withSampleValues(std::string(e.translation), longestItem);
        if (longer) text = lengthened(text);
        const std::vector<std::string> lines = lcq::wrapWords(text, box.width, measure);
        int widest = 0;
        for (const std::string& line : lines)
            widest = std::max(widest, measure(line));
        if (widest <= box.width && int(lines.size()) <= box.lines) continue;
        ++misfits;
        std::printf("%-28.*s %3d px of %3d, %d line(s) of %d: %s\n", int(e.context.size()), e.context.data(),
                    widest, box.width, int(lines.size()), box.lines, lines.front().c_str());
    }
    TTF_CloseFont(font);
    TTF_Quit();
    if (longer) {
        std::printf("%d of %d boxes have no room for texts 30 %% longer\n", misfits, measured);
        return 0;
    }
    std::printf("%d of %d texts do not fit their boxes\n", misfits, measured);
    return misfits == 0 ? 0 : 1;
}
