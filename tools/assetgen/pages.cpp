// The manual pages h01..h19 and the battle help pages help01..help05: a header with the page's title, the
// text in the shop manager's voice beside a picture, and a footer that says how to move on. The game draws
// nothing over these pages, so each one carries its own controls.
#include "generators.h"
#include "pages_layout.h"
#include "portraits.h"
#include "screens_draw.h"
#include "words.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <stdexcept>

namespace assetgen {

namespace pages {

namespace {

using namespace art;

constexpr int kWidth = 768, kHeight = 480;
constexpr int kHeaderHeight = 60;
// The panel spans x 14..754 and y 70..422, between the header's bottom (60) and the footer's top
// (430).
constexpr int kPanelX = 14, kPanelY = 70, kPanelW = 740, kPanelH = 352;
// The text may run down to 414, 8 px above the panel's lower edge.
constexpr int kTextX = 34, kTextTop = 84, kTextBottom = 414;
constexpr int kArtX = 500, kArtW = 242;       // the picture's column on a manual page
constexpr int kMapArtX = 424, kMapArtW = 318; // a battle map needs a wider column
constexpr int kFooterY = 430;
constexpr int kArtGap = 18; // clear space between the text column and the picture beside it

// The colour of each group of the manual's contents.
struct Section {
    int firstPage;
    Rgb colour;
};
// Each section starts at a zero-based page index; sectionColour keeps the last section whose start
// is not past the page, so the list must stay in ascending order.
constexpr std::array<Section, 5> kSections{{
    {0, {236, 90, 140}},  // 0 cards: h01..h05
    {5, {240, 140, 40}},  // 1 decks: h06
    {6, {50, 120, 220}},  // 2 battle: h07..h15
    {15, {40, 160, 110}}, // 3 tournaments and learning: h16, h17
    {17, {130, 90, 200}}, // 4 data: h18, h19
}};
constexpr Rgb kHelpColour{50, 120, 220};

// Example: page index 6 (h07) passes starts 0, 5 and 6 and gets the battle blue; index 16 stops at
// start 15, the green.
Rgb sectionColour(int page) {
    Rgb colour = kSections[0].colour;
    for (const Section& s : kSections)
        if (page >= s.firstPage) colour = s.colour;
    return colour;
}

// The shop manager's face for the header and the tip boxes, drawn once.
const Canvas& managerIcon(int size) {
    // Function-local statics: each crop is made on first use and kept for the whole run; any size
    // above 40 gets the 52 px face, every other size the 30 px one.
    static const Canvas big = portraitPart(kShopManager, 10, 30, 220, 220, 52, 52);
    static const Canvas small = portraitPart(kShopManager, 10, 30, 220, 220, 30, 30);
    return size > 40 ? big : small;
}

std::string_view firstChar(std::string_view s) {
    if (s.empty()) return s;
    const auto b = static_cast<unsigned char>(s[0]);
    // The length comes from the UTF-8 lead byte: 0xxxxxxx is 1 byte, 110xxxxx 2, 1110xxxx 3,
    // 11110xxx 4; a stray continuation byte counts as 1, so callers always move forward.
    const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    // A sequence cut off at the end of the string is clipped to what is there.
    return s.substr(0, std::min(n, s.size()));
}

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// A circled digit ①..⑨ is U+2460..U+2468: E2 91 A0..A8.
int circledDigit(std::string_view ch) {
    if (ch.size() != 3 || static_cast<unsigned char>(ch[0]) != 0xE2 ||
        static_cast<unsigned char>(ch[1]) != 0x91)
        return 0;
    // Example: ③ is E2 91 A2, giving 3; ⑩ (E2 91 A9) gives 10 and is rejected.
    const int v = static_cast<unsigned char>(ch[2]) - 0xA0 + 1;
    return v >= 1 && v <= 9 ? v : 0;
}

bool isFullWidthDigit(std::string_view ch) {
    // A byte-wise comparison works because ０..９ are U+FF10..U+FF19, consecutive three-byte
    // sequences in UTF-8.
    return ch >= "０" && ch <= "９" && ch.size() == 3;
}

enum class LineKind { Plain, Heading, Entry, Note, Tip };

struct Line {
    LineKind kind;
    std::string_view prefix; // an entry's mark, drawn in the section's colour
    std::string_view text;
};

Line classify(std::string_view line) {
    // A heading and a tip drop their mark; a note keeps ※ as its prefix so it is drawn in the
    // note's colour.
    if (startsWith(line, "■")) return {LineKind::Heading, {}, line.substr(std::string_view("■").size())};
    if (startsWith(line, "※")) return {LineKind::Note, "※", line.substr(std::string_view("※").size())};
    if (startsWith(line, "★")) return {LineKind::Tip, {}, line.substr(std::string_view("★").size())};
    const std::string_view first = firstChar(line);
    // A bullet or circled digit becomes the entry's prefix, and the text is hung after it.
    if (first == "・" || circledDigit(first) > 0) return {LineKind::Entry, first, line.substr(first.size())};
    // A full-width digit makes an entry only when a full-width full stop follows, as in "１．"; both
    // characters become the prefix. Only one digit is checked, so "１２．" stays plain.
    if (isFullWidthDigit(first)) {
        const std::string_view second = firstChar(line.substr(first.size()));
        if (second == "．")
            return {LineKind::Entry, line.substr(0, first.size() + second.size()),
                    line.substr(first.size() + second.size())};
    }
    return {LineKind::Plain, {}, line};
}

std::vector<Line> parseBody(std::string_view body) {
    std::vector<Line> lines;
    while (!body.empty()) {
        const std::size_t end = body.find('\n');
        lines.push_back(classify(body.substr(0, end)));
        // The last piece has no newline; a newline at the very end adds no empty line.
        body = end == std::string_view::npos ? std::string_view{} : body.substr(end + 1);
    }
    return lines;
}

int lineHeight(int size) {
    // Six pixels of leading: size 18 gives 24 px lines.
    return size + 6;
}

constexpr int kTipPadding = 8;
constexpr int kTipIcon = 30;

// Lays out (and, with a canvas, draws) the body's lines in the column x..x+width from y; returns the y below
// the last line.
int setBody(Canvas* c, const std::vector<Line>& lines, int x, int y, int width, int size, Rgb accent) {
    // Called first with no canvas to measure and then with one to draw, so both runs must advance
    // y identically for the measurement to hold.
    const int lh = lineHeight(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        // Three pixels between any two lines, and a heading gets three more above it unless it
        // comes first.
        if (i > 0) y += 3;
        switch (line.kind) {
        case LineKind::Heading: {
            if (i > 0) y += 3;
            if (c) {
                roundGradient(*c, x, y + 2, 6, size + 2, 3, lighten(accent, 0.2f), accent);
                c->text(x + 12, y, line.text, size + 1, darken(accent, 0.25f));
            }
            y += lh + 1;
            break;
        }
        case LineKind::Tip: {
            // The tip's text width leaves room for the icon and three paddings: left edge, between
            // icon and text, right edge.
            const int textWidth = width - kTipIcon - 3 * kTipPadding;
            const auto wrapped = wrapText(line.text, textWidth, size);
            // The box is at least the icon plus its paddings (46 px) tall; otherwise lines * lh +
            // 16 - 4, so three lines at size 18 give 72 + 12 = 84.
            const int h = std::max(kTipIcon + 2 * kTipPadding,
                                   static_cast<int>(wrapped.size()) * lh + 2 * kTipPadding - 4);
            if (c) {
                roundGradient(*c, x, y, width, h, 10, {240, 190, 80}, {230, 160, 50});
                roundGradient(*c, x + 2, y + 2, width - 4, h - 4, 8, {255, 250, 226}, {255, 240, 200});
                c->paste(managerIcon(kTipIcon), x + kTipPadding, y + (h - kTipIcon) / 2);
                for (std::size_t k = 0; k < wrapped.size(); ++k)
                    c->text(x + kTipIcon + 2 * kTipPadding, y + kTipPadding + static_cast<int>(k) * lh,
                            wrapped[k], size, {110, 60, 20});
            }
            y += h;
            break;
        }
        default: {
            const Rgb colour = line.kind == LineKind::Note ? Rgb{200, 40, 70} : kInk;
            // Indenting by the prefix's width hangs the wrapped lines under the text, not under
            // the mark.
            const int indent = line.prefix.empty() ? 0 : Canvas::textWidth(line.prefix, size);
            const auto wrapped = wrapText(line.text, width - indent, size);
            if (c && !line.prefix.empty())
                c->text(x, y, line.prefix, size, line.kind == LineKind::Note ? colour : darken(accent, 0.1f));
            for (std::size_t k = 0; k < wrapped.size(); ++k)
                if (c) c->text(x + indent, y + static_cast<int>(k) * lh, wrapped[k], size, colour);
            y += static_cast<int>(wrapped.size()) * lh;
            break;
        }
        }
    }
    return y;
}

// Sets the body in the largest size from 18 down that fits between kTextTop and kTextBottom.
TextFit fitBody(Canvas& c, std::string_view body, int x, int width, Rgb accent) {
    const std::vector<Line> lines = parseBody(body);
    TextFit fit;
    // Tries 18 down to kMinBodySize; if none fits, the smallest size is kept with fits false,
    // which generatePages turns into an error.
    for (int size = 18; size >= kMinBodySize; --size) {
        const int bottom = setBody(nullptr, lines, x, kTextTop, width, size, accent);
        fit = {size, bottom, bottom <= kTextBottom};
        if (fit.fits) break;
    }
    // Only the chosen size is actually drawn.
    setBody(&c, lines, x, kTextTop, width, fit.size, accent);
    return fit;
}

void header(Canvas& c, std::string_view title, std::string_view badge, Rgb colour) {
    c.gradientV(0, 0, kWidth, kHeaderHeight, lighten(colour, 0.15f), darken(colour, 0.15f));
    diagonalStripes(c, 0, 0, kWidth, kHeaderHeight, 22, 8, kWhite, 0.07f);
    c.fillRect(0, kHeaderHeight - 3, kWidth, 3, darken(colour, 0.4f));
    int x = 22;
    // A badge draws a white pill and pushes the title to its right.
    if (!badge.empty()) {
        const int w = Canvas::textWidth(badge, 16) + 20;
        roundGradient(c, x, 17, w, 26, 13, kWhite, {236, 240, 250});
        c.textCentred(x + w / 2, 21, badge, 16, darken(colour, 0.2f));
        x += w + 12;
    }
    c.text(x, 13, title, 28, kWhite, 2, darken(colour, 0.5f));
    // A white disc centred at (732, 30) sits behind the 52 px face pasted at 706..758.
    c.fillCircle(732, 30, 28, kWhite);
    c.paste(managerIcon(52), 706, 4);
}

void panelAndBackground(Canvas& c, Rgb colour) {
    c.fill(kCream);
    // The dots fill only the band between header and footer.
    dots(c, 0, kHeaderHeight, kWidth, kFooterY - kHeaderHeight, 26, 2, lighten(colour, 0.6f), 0.5f);
    softShadow(c, kPanelX, kPanelY, kPanelW, kPanelH, 14, 3, 4, 0.35f);
    panel(c, kPanelX, kPanelY, kPanelW, kPanelH,
          {.rim = colour,
           .highlight = lighten(colour, 0.7f),
           .top = kWhite,
           .bottom = {252, 248, 240},
           .rimWidth = 3,
           .radius = 14});
}

void footer(Canvas& c, std::string_view left, std::string_view centre, std::string_view right) {
    c.gradientV(0, kFooterY, kWidth, kHeight - kFooterY, {46, 56, 110}, {24, 30, 70});
    c.fillRect(0, kFooterY, kWidth, 2, kGold);
    constexpr int kSize = 15, kY = 446;
    if (!left.empty()) c.text(16, kY, left, kSize, kWhite);
    if (!centre.empty()) c.textCentred(kWidth / 2, kY, centre, kSize, {255, 230, 120});
    if (!right.empty()) c.text(kWidth - 16 - Canvas::textWidth(right, kSize), kY, right, kSize, kWhite);
}

std::string fullWidthNumber(int n) {
    static constexpr std::array<std::string_view, 10> kDigits{"０", "１", "２", "３", "４",
                                                              "５", "６", "７", "８", "９"};
    std::string s;
    // Only two digits are made, so n must lie in 0..99: 19 gives "１９".
    if (n >= 10) s += kDigits[static_cast<std::size_t>(n / 10)];
    s += kDigits[static_cast<std::size_t>(n % 10)];
    return s;
}

std::string pageName(const char* prefix, int number) {
    char buf[16];
    // %02d pads to two digits: prefix "HLP/h" and 1 give "HLP/h01".
    std::snprintf(buf, sizeof buf, "%s%02d", prefix, number);
    return buf;
}

} // namespace

// Returns the distinct circled digits in order of first appearance: "②…①…②" gives {2, 1}.
std::vector<int> calloutNumbers(std::string_view text) {
    std::vector<int> found;
    while (!text.empty()) {
        const std::string_view ch = firstChar(text);
        text.remove_prefix(ch.size());
        const int n = circledDigit(ch);
        if (n > 0 && std::find(found.begin(), found.end(), n) == found.end()) found.push_back(n);
    }
    return found;
}

int numberedParts(const PageText& page) {
    switch (page.art) {
    case PageArt::BattleMap:
        // A battle map numbers one part for each bit set in its marks.
        return std::popcount(page.marks);
    case PageArt::CardAnatomy:
        return kCardAnatomyParts;
    default:
        return 0;
    }
}

Canvas drawManualPage(int index, TextFit* fit) {
    const PageText& page = kManualPages.at(static_cast<std::size_t>(index));
    const Rgb colour = sectionColour(index);
    Canvas c(kWidth, kHeight, kCream);
    panelAndBackground(c, colour);
    header(c, words(page.title), {}, colour);
    // The page counter sits in the header, left of the manager's face; for index 0 it begins "１／".
    c.text(600, 22, fullWidthNumber(index + 1) + "／" + fullWidthNumber(kManualPageCount), 18, kWhite, 2,
           darken(colour, 0.5f));
    const bool hasArt = page.art != PageArt::None;
    const int artX = page.art == PageArt::BattleMap ? kMapArtX : kArtX;
    const int artW = page.art == PageArt::BattleMap ? kMapArtW : kArtW;
    const TextFit used = fitBody(c, words(page.body), kTextX,
                                 (hasArt ? artX - kArtGap : kPanelX + kPanelW - 20) - kTextX, colour);
    // The picture is inset 12 px inside the panel vertically, from y 82 to 410.
    if (hasArt) drawPageArt(c, page, artX, kPanelY + 12, artW, kPanelH - 24);
    // The first page has no previous link and the last no next link.
    footer(c, index > 0 ? words(lcq::Msg("page:footer:previous", "◀ 前のページ：画面の左をクリック")) : "",
           words(lcq::Msg("page:footer:contents", "右クリック：目次へ")),
           index + 1 < kManualPageCount
               ? words(lcq::Msg("page:footer:next", "次のページ：画面の右をクリック ▶"))
               : "");
    if (fit) *fit = used;
    return c;
}

Canvas drawHelpPage(int index, TextFit* fit) {
    const PageText& page = kHelpPages.at(static_cast<std::size_t>(index));
    Canvas c(kWidth, kHeight, kCream);
    panelAndBackground(c, kHelpColour);
    header(c, words(page.title), words(lcq::Msg("page:help:badge", "バトルヘルプ")), kHelpColour);
    // Help pages always use the battle-map column, so the text column is 372 px wide.
    const TextFit used = fitBody(c, words(page.body), kTextX, kMapArtX - kArtGap - kTextX, kHelpColour);
    drawPageArt(c, page, kMapArtX, kPanelY + 12, kMapArtW, kPanelH - 24);
    footer(c, {}, words(lcq::Msg("page:help:footer", "クリック または F1キーで バトルに戻ります")), {});
    if (fit) *fit = used;
    return c;
}

} // namespace pages

void generatePages(Output& out) {
    // Any page whose text overflows stops the whole run with that page's file name.
    auto check = [](const pages::TextFit& fit, const std::string& name) {
        if (!fit.fits) throw std::runtime_error(name + ": the page's text does not fit its column");
    };
    // File numbers are one-based: index 0 is written as HLP/h01.
    for (int i = 0; i < pages::kManualPageCount; ++i) {
        pages::TextFit fit;
        const Canvas page = pages::drawManualPage(i, &fit);
        const std::string name = pages::pageName("HLP/h", i + 1);
        check(fit, name);
        out.picture(name, page);
    }
    for (int i = 0; i < pages::kHelpPageCount; ++i) {
        pages::TextFit fit;
        const Canvas page = pages::drawHelpPage(i, &fit);
        const std::string name = pages::pageName("HLP/help", i + 1);
        check(fit, name);
        out.picture(name, page);
    }
}

} // namespace assetgen
