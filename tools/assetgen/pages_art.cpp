// The pictures beside the texts of the manual and help pages: cards with their parts named, the item table,
// the shop's ways to buy, a deck, a small battle screen with its parts numbered, the flow of a turn, the
// rating table, the F1 key, a bracket, the stamp card, the member's card and the options screen.
#include "card_data.h"
#include "cards_internal.h"
#include "pages_layout.h"
#include "portraits.h"
#include "screens_draw.h"
#include "screens_parts.h"
#include "words.h"

#include <array>
#include <bit>
#include <cmath>
#include <string>

namespace assetgen::pages {

namespace {

using namespace art;

constexpr int kSampleCard = 2; // 早瀬 ちなつ, whom the player meets in the shop
constexpr int kSampleItem = 1; // イチゴジャム, in the starter deck

// The circled number of a callout, drawn as a badge: 1 gives ①.
void calloutBadge(Canvas& c, float x, float y, int n, float r = 10) {
    // The digit is picked by n - 1, so n has to be from 1 to 9. The battle map and the options
    // screen count their badges up from 1.
    static constexpr std::array<std::string_view, 9> kDigits{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // The white disc is 1.5 px wider and is drawn first, so the red disc covers it and leaves only
    // a white rim around the badge.
    c.fillCircle(x, y, r + 1.5f, kWhite);
    c.fillCircle(x, y, r, {230, 60, 90});
    // Text placement and size both follow the radius. With r = 10, the digit's top sits at y - 8.5
    // and its size is 16, which roughly centres it in the disc.
    c.textCentred(static_cast<int>(x), static_cast<int>(y - r * 0.85f),
                  kDigits[static_cast<std::size_t>(n - 1)], static_cast<int>(r * 1.6f), kWhite);
}

void captionCentred(Canvas& c, int cx, int y, std::string_view text, int size, Rgb colour) {
    c.textCentred(cx, y, text, size, colour);
}

// A character card in the printed layout of the card faces: cost gem, name, art, series, rarity, ability and
// the two BP boxes.
Canvas sampleCard(int number) {
    // The card's record sets the series palette. Only rarity S turns on drawCardFrame's last flag.
    const CharacterPrint& card = characterPrint(number);
    const Palette p = seriesPalette(card.series);
    Canvas c(kCardW, kCardH);
    drawCardFrame(c, 0, 0, p, card.rarity == Rarity::S);
    // The dark rectangle is one pixel larger on each side than the 108 x 94 art window pasted at
    // (6, 24), so it shows as a border around the art.
    c.fillRoundRect(5, 23, 110, 96, 6, p.dark);
    Canvas artWindow(108, 94, kWhite);
    artWindow.gradientV(0, 0, 108, 94, mix(p.light, kWhite, 0.7f), mix(p.light, kWhite, 0.3f));
    const Region r = kHeadAndShoulders;
    // The art height keeps the crop's aspect at a width of 108. For example, a 200 x 180 region
    // gives 180 * 108 / 200 = 97. Pasting at 94 - artH lines the portrait's bottom up with the
    // window's bottom edge.
    const int artH = r.h * 108 / r.w;
    artWindow.pasteScaled(drawPortrait(number).cropped(r.x, r.y, r.w, r.h), 0, 94 - artH, 108, artH);
    c.paste(artWindow, 6, 24);
    drawPlate(c, 8, 106, 30, 11, p.dark, kWhite);
    // Series numbers start at 1 while the label table starts at 0, hence series - 1.
    textInBox(c, 8, 106, 30, 11, kSeriesLabels[static_cast<std::size_t>(card.series - 1)], 8, kWhite);
    // The letter comes from the rarity's enum value used as an index, so this order must match the
    // Rarity enum. Value 0 shows "S".
    static constexpr std::array<std::string_view, 4> kRarity{"S", "A", "B", "C"};
    c.fillCircle(102, 105, 10, kInk);
    c.fillCircle(102, 105, 8.5f, {112, 160, 190});
    c.textCentred(102, 96, kRarity[static_cast<std::size_t>(card.rarity)], 15, kWhite, 1, kInk);
    // The name plate starts at x = 24, leaving the left end for the cost gem.
    drawPlate(c, 24, 4, 92, 17, {255, 252, 244}, p.dark);
    textInBox(c, 28, 4, 86, 17, card.name, 12, kInk);
    // The gem is drawn after the name plate so that it lies on top of the plate's left edge.
    c.fillCircle(13, 13, 12, {120, 70, 10});
    c.fillCircle(13, 13, 10.5f, {250, 190, 40});
    c.textCentred(13, 4, std::to_string(card.cost), 16, kWhite, 1, {110, 50, 0});
    drawPlate(c, 6, 121, 108, 15, mix(p.light, kWhite, 0.6f), p.dark);
    textInBox(c, 8, 121, 104, 15, card.ability, 10, kInk);
    // The two BP boxes are 53 px wide at x = 6 and x = 61. Together they span 6 to 114, the same
    // width as the ability plate above them.
    for (int k = 0; k < 2; ++k) {
        const int x = 6 + 55 * k;
        drawPlate(c, x, 137, 53, 27, k == 0 ? Rgb{240, 248, 255} : Rgb{255, 246, 214}, p.dark);
        c.textCentred(x + 26, 138, k == 0 ? "LV1 BP" : "LV2 BP", 9, p.dark);
        c.textCentred(x + 26, 147, std::to_string(k == 0 ? card.bpLv1 : card.bpLv2), 14, kInk);
    }
    return c;
}

// An item card in the same frame style: name, the item's emblem, kind and effect.
Canvas sampleItem(int number) {
    // Item numbers start at 1, as itemTable's call with i + 1 shows.
    const ItemPrint& item = itemPrint(number);
    const Palette p = itemPalette();
    Canvas c(kCardW, kCardH);
    drawCardFrame(c, 0, 0, p, false);
    drawPlate(c, 6, 4, 108, 17, {255, 252, 244}, p.dark);
    textInBox(c, 8, 4, 104, 17, item.name, 12, kInk);
    c.fillRoundRect(6, 24, 108, 92, 6, mix(p.light, kWhite, 0.6f));
    // The emblem is the same strawberry whatever item number is passed.
    drawEmblem(c, Emblem::Strawberry, 60, 70, 34, {230, 50, 80}, {150, 20, 50});
    drawPlate(c, 8, 104, 40, 13, p.dark, kWhite);
    // Unlike series, the item kind indexes its label table directly, with no offset.
    textInBox(c, 8, 104, 40, 13, kKindLabels[static_cast<std::size_t>(item.kind)], 10, kWhite);
    drawPlate(c, 6, 122, 108, 40, {255, 252, 244}, p.dark);
    textInBox(c, 8, 130, 104, 20, item.effect, 14, kInk);
    return c;
}

// Pastes src resized to w x h: averaged when it shrinks, smoothed when it grows.
void scaledPaste(Canvas& c, const Canvas& src, int x, int y, int w, int h) {
    // The enlarge path is taken if either side grows. A target that is wider but shorter also goes
    // through smoothEnlarged rather than the averaging paste.
    if (w > src.width() || h > src.height())
        c.paste(smoothEnlarged(src, w, h), x, y);
    else
        c.pasteScaled(src, x, y, w, h, true);
}

// The item card is pasted first so that the tilted character card overlaps it. The captions are
// offset to sit under each tilted card. The height argument is not used.
void cardPair(Canvas& c, int x, int y, int w, int) {
    const int cx = x + w / 2;
    pasteTilted(c, sampleItem(kSampleItem), cx + 54.0f, y + 150.0f, 10);
    pasteTilted(c, sampleCard(kSampleCard), cx - 50.0f, y + 140.0f, -8);
    captionCentred(c, cx - 56, y + 248, words(lcq::Msg("art:cards:character", "キャラカード")), 15, kInk);
    captionCentred(c, cx + 60, y + 268, words(lcq::Msg("art:cards:item", "アイテムカード")), 15, kInk);
    sparkle(c, static_cast<float>(cx), y + 30.0f, 10, kGold);
}

void cardAnatomy(Canvas& c, int x, int y, int w, int) {
    constexpr float kScale = 1.6f;
    const int cw = static_cast<int>(kCardW * kScale), ch = static_cast<int>(kCardH * kScale);
    // The card is centred in the area and then shifted 6 px right, leaving room on the left for
    // the badges that stick out past the card's edge.
    const int ox = x + (w - cw) / 2 + 6, oy = y + 20;
    softShadow(c, ox, oy, cw, ch, 14, 3, 5, 0.4f);
    // At 1.6 times its size the card is enlarged, so this paste takes the smoothing path.
    scaledPaste(c, sampleCard(kSampleCard), ox, oy, cw, ch);
    // The parts, numbered as in the text: cost, name, series, rarity, ability, BP.
    struct Part {
        // These are positions in the card's own unscaled pixels. They are multiplied by kScale
        // when the badges are placed.
        float cardX, cardY;
    };
    // The entry order is the badge numbering, so it must follow the order in which the page text
    // numbers the parts.
    static constexpr std::array<Part, kCardAnatomyParts> kParts{{
        {2, 2},     // 1 cost gem
        {116, 4},   // 2 name
        {4, 112},   // 3 series
        {116, 100}, // 4 rarity
        {116, 128}, // 5 ability
        {116, 156}, // 6 BP boxes
    }};
    // Badge i + 1 goes to entry i. The badges use radius 11 instead of the default 10.
    for (std::size_t i = 0; i < kParts.size(); ++i)
        calloutBadge(c, ox + kParts[i].cardX * kScale, oy + kParts[i].cardY * kScale, static_cast<int>(i) + 1,
                     11);
}

void abilityBanner(Canvas& c, int x, int y, int w, int h) {
    // The banner is h - 60 tall and is pasted 20 px down. That leaves the last 40 px of the area
    // for the closing caption, so h must be over 60.
    Canvas banner(w, h - 60);
    roundGradient(banner, 0, 0, w, h - 60, 14, {60, 40, 120}, {24, 16, 60});
    // The rays spread from a point 100 px down the banner, behind the card that fills 48 to 184.
    rays(banner, w / 2.0f, 100, 200, 18, 8, {255, 220, 120}, 0.15f);
    banner.textCentred(w / 2, 14, words(lcq::Msg("art:banner:title", "能力発動！")), 22, {255, 236, 120}, 2,
                       {80, 30, 10});
    // At 96 x 136 the card is drawn smaller than its own plates, which reach x = 114. The paste
    // therefore averages instead of smoothing.
    scaledPaste(banner, sampleCard(kSampleCard), w / 2 - 48, 48, 96, 136);
    banner.textCentred(w / 2, 192, words(lcq::Msg("art:banner:ability", "ちなつちゃん情報")), 16, kWhite, 1);
    banner.textCentred(w / 2, 216, words(lcq::Msg("art:banner:line1", "召喚時、相手のキャラ")), 14, kWhite,
                       1);
    banner.textCentred(w / 2, 234, words(lcq::Msg("art:banner:line2", "カードを見る事が出来る。")), 14,
                       kWhite, 1);
    c.paste(banner, x, y + 20);
    captionCentred(c, x + w / 2, y + h - 30, words(lcq::Msg("art:banner:close", "左クリックで閉じます")), 15,
                   kInk);
}

void itemTable(Canvas& c, int x, int y, int w, int) {
    // There is one colour per item kind, indexed by the kind value, so the kinds must run from 0
    // to 2.
    static constexpr std::array<Rgb, 3> kKindColours{{{150, 90, 200}, {60, 140, 220}, {230, 90, 60}}};
    constexpr int kRow = 38;
    // Each row is 38 px apart but only 34 px tall, leaving a 4 px gap. The table's height grows
    // with kItemCount, and the area's height is not used.
    for (int i = 0; i < kItemCount; ++i) {
        const ItemPrint& item = itemPrint(i + 1);
        const int ry = y + 6 + i * kRow;
        // The row backgrounds alternate by parity: odd rows are warmer and even rows pinker.
        roundGradient(c, x, ry, w, kRow - 4, 8, i % 2 ? Rgb{255, 246, 230} : Rgb{250, 240, 250},
                      {244, 232, 220});
        const Rgb kc = kKindColours[static_cast<std::size_t>(item.kind)];
        roundGradient(c, x + 4, ry + 5, 36, 24, 8, lighten(kc, 0.2f), kc);
        c.textCentred(x + 22, ry + 8, kKindLabels[static_cast<std::size_t>(item.kind)], 15, kWhite);
        c.text(x + 46, ry + 1, item.name, 15, kInk);
        c.text(x + 60, ry + 17, item.effect, 13, {150, 80, 40});
    }
}

// The pack image is cut into three 126 x 200 columns. Each is shrunk to 72 x 114 and laid 84 px
// apart.
void shop(Canvas& c, int x, int y, int w, int) {
    const Canvas packs = screens::packs();
    for (int k = 0; k < 3; ++k)
        scaledPaste(c, packs.cropped(126 * k, 0, 126, 200), x + 6 + 84 * k, y + 6, 72, 114);
    captionCentred(c, x + w / 2, y + 124, words(lcq::Msg("art:shop:pack", "スペシャルパック")), 15, kInk);
    // Two concentric circles form the globe of the capsule machine. The seven capsules are drawn
    // inside it and its base goes under it.
    c.fillCircle(x + 70.0f, y + 196.0f, 44, {180, 40, 70});
    c.fillCircle(x + 70.0f, y + 196.0f, 39, {220, 238, 252});
    static constexpr std::array<Rgb, 5> kColours{{kPink, kSky, kGold, kMint, kLilac}};
    // The capsules are laid in rows of three (i = 0–2, 3–5, 6), 22 px apart across and 16 px down.
    // The colours cycle through five, so capsules 5 and 6 repeat the first two colours.
    for (int i = 0; i < 7; ++i)
        capsule(c, x + 48.0f + (i % 3) * 22, y + 186.0f + (i / 3) * 16, 10,
                kColours[static_cast<std::size_t>(i) % 5]);
    roundGradient(c, x + 36, y + 236, 68, 40, 8, {240, 80, 96}, {180, 36, 56});
    captionCentred(c, x + 70, y + 284, words(lcq::Msg("art:shop:capsule", "カプセル")), 15, kInk);
    scaledPaste(c, screens::pointsPanel(), x + 132, y + 180, 117, 38);
    // The counter figures are fixed text written over the shrunken points panel.
    c.text(x + 138, y + 186, "010", 22, {255, 236, 150});
    c.text(x + 215, y + 184, " 12p", 12, kInk);
    captionCentred(c, x + 190, y + 226, words(lcq::Msg("art:shop:points", "ポイント　ＷＰ")), 14, kInk);
}

void deckFrames(Canvas& c, int x, int y, int w, int) {
    constexpr int kW = 42, kH = 60;
    // Ten frames are laid five to a row, 47 px across and 80 px down. The first seven are numbered
    // 1 to 7. The last three, drawn green, restart at 1 through k - 6.
    for (int k = 0; k < 10; ++k) {
        const bool item = k >= 7;
        const Rgb col = item ? Rgb{70, 180, 110} : Rgb{80, 120, 220};
        const int fx = x + 8 + (k % 5) * 47, fy = y + 20 + (k / 5) * 80;
        roundGradient(c, fx, fy, kW, kH, 6, lighten(col, 0.3f), col);
        c.frameRoundRect(fx + 3, fy + 3, kW - 6, kH - 6, 4, 1, lighten(col, 0.6f));
        c.textCentred(fx + kW / 2, fy + 18, std::to_string(item ? k - 6 : k + 1), 18, kWhite);
    }
    captionCentred(c, x + w / 2, y + 182, words(lcq::Msg("art:deck:cards", "キャラ７枚 ＋ アイテム３枚")), 15,
                   kInk);
    roundGradient(c, x + 10, y + 220, w - 20, 70, 10, {255, 246, 220}, {255, 236, 200});
    c.textCentred(x + w / 2, y + 230, words(lcq::Msg("art:deck:count:1", "デッキは８個まで")), 16,
                  {170, 90, 20});
    c.textCentred(x + w / 2, y + 256, words(lcq::Msg("art:deck:count:2", "作れます")), 16, {170, 90, 20});
}

void lifeAndCount(Canvas& c, int x, int y, int w, int) {
    roundGradient(c, x + 10, y + 10, w - 20, 110, 12, {255, 236, 240}, {255, 220, 230});
    // The three hearts are centred at x + 60, x + 126 and x + 192. The seven card backs step 31 px
    // for a width of 28, so they sit almost edge to edge.
    for (int i = 0; i < 3; ++i)
        heart(c, x + 60.0f + 66 * i, y + 58.0f, 46, {230, 50, 90});
    captionCentred(c, x + w / 2, y + 92, words(lcq::Msg("art:end:life", "ライフ ３")), 16, {180, 30, 70});
    roundGradient(c, x + 10, y + 136, w - 20, 130, 12, {230, 240, 255}, {214, 228, 250});
    for (int i = 0; i < 7; ++i)
        miniCardBack(c, x + 22 + 31 * i, y + 150, 28, 40);
    captionCentred(c, x + w / 2, y + 198, words(lcq::Msg("art:end:characters", "キャラ ７体")), 16,
                   {40, 80, 170});
    captionCentred(c, x + w / 2, y + 226, words(lcq::Msg("art:end:decided", "どちらかが０で決着！")), 15,
                   kInk);
}

// The battle screen in miniature, every part where the game puts it, the marked parts lit and numbered.
void battleMap(Canvas& out, int mapX, int mapY, int w, unsigned marks) {
    // The scale maps a 768 x 480 battle screen to width w. For example, w = 384 gives s = 0.5 and
    // a map height of 240. The area's height is not used.
    const float s = static_cast<float>(w) / 768.0f;
    const int mapH = static_cast<int>(480 * s);
    // Drawing on a separate canvas lets its bounds crop everything, such as the lowered hand
    // cards. The whole canvas is then pasted at (mapX, mapY).
    Canvas c(w, mapH, kBlack); // drawn apart so that nothing spills over the map's edge
    // The origin is 0 because the map has its own canvas. X and Y only apply the scale.
    constexpr int x = 0, y = 0;
    auto X = [&](float v) { return x + v * s; };
    auto Y = [&](float v) { return y + v * s; };
    // Sizes are floored at 2 px so that thin parts still show on small maps. The corner radius is
    // scaled with no floor.
    auto box = [&](float x0, float y0, float ww, float hh, Rgb top, Rgb bottom, float r) {
        roundGradient(c, static_cast<int>(X(x0)), static_cast<int>(Y(y0)),
                      std::max(2, static_cast<int>(ww * s)), std::max(2, static_cast<int>(hh * s)),
                      static_cast<int>(r * s), top, bottom);
    };
    c.gradientV(x, y, w, mapH, {90, 160, 120}, {50, 110, 90});
    // Top bar: AP, life, counters, turn, turn-end button.
    box(80, 3, 54, 42, {40, 40, 60}, {20, 20, 40}, 6);
    // This box matches the player's AP box at x = 80 for the COM's side.
    box(703, 3, 54, 42, {40, 40, 60}, {20, 20, 40}, 6);
    box(359, 1, 50, 42, {40, 40, 60}, {20, 20, 40}, 6);
    // Three life hearts are drawn per side, 32 screen px apart, with their size scaled along with
    // the positions.
    for (int i = 0; i < 3; ++i) {
        heart(c, X(175 + 32 * i), Y(17), 28 * s, {240, 70, 100});
        heart(c, X(528 + 32 * i), Y(17), 28 * s, {240, 70, 100});
    }
    box(157, 36, 118, 22, {230, 230, 240}, {190, 190, 210}, 6);
    box(493, 36, 118, 22, {230, 230, 240}, {190, 190, 210}, 6);
    box(344, 62, 80, 17, {250, 200, 80}, {220, 150, 40}, 6);
    // The field: the player's four places on the left, the COM's on the right.
    static constexpr std::array<std::array<float, 2>, 4> kPlayer{
        {{108, 115}, {0, 143}, {174, 143}, {60, 171}}};
    // The COM's places pair with the player's by index, though their x positions are not an exact
    // mirror.
    static constexpr std::array<std::array<float, 2>, 4> kCom{
        {{540, 115}, {648, 143}, {474, 143}, {588, 171}}};
    // Places are drawn in the order 1, 0, 2, 3, so place 3 (the lowest, at y = 171) lies over the
    // others. The player's name plate is offset 35 and the COM's 27.
    for (int k : {1, 0, 2, 3}) {
        const auto [px, py] = kPlayer[static_cast<std::size_t>(k)];
        const auto [qx, qy] = kCom[static_cast<std::size_t>(k)];
        box(px + 10, py, 100, 150, {120, 170, 250}, {60, 110, 210}, 10);
        box(px + 35, py + 155, 58, 17, {255, 255, 255}, {220, 220, 230}, 4);
        box(qx + 10, qy, 100, 150, {250, 130, 140}, {210, 60, 80}, 10);
        box(qx + 27, qy + 155, 58, 17, {255, 255, 255}, {220, 220, 230}, 4);
    }
    // Hand cards along the bottom (lowered while the item cards are shown), 100 px apart as dealt.
    const bool items = (marks & kMarkItems) != 0;
    // The hand cards are 120 wide and placed 100 apart, so each overlaps the next by 20. At 452
    // instead of 428, most of each card falls past the 480 px bottom and is cropped.
    for (int k = 0; k < 7; ++k)
        box(1 + 100 * k, items ? 452 : 428, 120, 80, {250, 246, 230}, {230, 220, 200}, 10);
    // The item cards are drawn after the hand so that they lie over it, at x = 448, 548 and 648.
    if (items)
        for (int k = 0; k < 3; ++k)
            box(448 + 100 * k, 400, 120, 80, {255, 210, 120}, {240, 160, 60}, 10);
    // The item button sits in the bottom right corner.
    box(690, 445, 67, 27, {120, 200, 250}, {60, 140, 220}, 8);
    // Light the marked parts and number them in the order of the marks.
    struct Spot {
        BattleMark mark;
        float x, y, w, h;     // the part's rectangle on the battle screen
        float badgeX, badgeY; // where its number goes, clear of the neighbouring numbers
    };
    // Numbers count only the marked spots, in this array's order. For example, marks holding only
    // the hand and turn-end bits give the hand ① and the turn-end button ②.
    static constexpr std::array<Spot, 10> kSpots{{
        {kMarkTurn, 356, 0, 56, 46, 440, 22},          // turn counter
        {kMarkAp, 76, 0, 62, 48, 38, 24},              // the player's AP
        {kMarkLife, 156, 0, 104, 34, 207, 17},         // the player's life
        {kMarkLeft, 153, 33, 126, 28, 302, 47},        // characters left
        {kMarkField, 0, 110, 300, 262, 150, 240},      // the player's field
        {kMarkHand, 0, 424, 676, 56, 338, 452},        // the hand
        {kMarkTurnEnd, 338, 58, 92, 25, 456, 72},      // turn-end button
        {kMarkItemButton, 684, 440, 80, 38, 654, 458}, // item button
        {kMarkItems, 444, 396, 324, 84, 606, 438},     // item cards
        {kMarkComField, 468, 110, 300, 262, 618, 240}, // the COM's field
    }};
    // Badge size is a fixed step at width 280, not scaled by s: 11 px above it and 9 px at or
    // below it.
    const float badge = w > 280 ? 11.0f : 9.0f;
    int number = 0;
    for (const Spot& spot : kSpots) {
        if (!(marks & spot.mark)) continue;
        ++number;
        const int sx = static_cast<int>(X(spot.x)), sy = static_cast<int>(Y(spot.y));
        const int sw = static_cast<int>(spot.w * s), sh = static_cast<int>(spot.h * s);
        // The highlight frame is 3 px thick and sits 2 px outside the part's scaled rectangle.
        c.frameRoundRect(sx - 2, sy - 2, sw + 4, sh + 4, 6, 3, {255, 230, 60});
        calloutBadge(c, X(spot.badgeX), Y(spot.badgeY), number, badge);
    }
    // The AP mark also lights the COM's counter at x = 699, using the player's 62 x 48 box size
    // but with no badge of its own.
    if (marks & kMarkAp) { // the COM's AP is the same kind of counter
        const int sx = static_cast<int>(X(699)), sy = static_cast<int>(Y(0));
        c.frameRoundRect(sx - 2, sy - 2, static_cast<int>(62 * s) + 4, static_cast<int>(48 * s) + 4, 6, 3,
                         {255, 230, 60});
    }
    // The border goes on the target canvas, 2 px outside the map, so the map's own edge is not
    // covered.
    out.frameRect(mapX - 2, mapY - 2, w + 4, mapH + 4, 2, kInk);
    out.paste(c, mapX, mapY, false);
}

// The five steps are 62 px apart with 42 px tall boxes. Each box except the last gets a downward
// arrow from 45 to 57, inside the 20 px gap.
void turnCycle(Canvas& c, int x, int y, int w, int) {
    static constexpr std::array<lcq::Msg, 5> kSteps{
        lcq::Msg("art:cycle:0", "準備ターン"), lcq::Msg("art:cycle:1", "ターン開始"),
        lcq::Msg("art:cycle:2", "メインステップ"), lcq::Msg("art:cycle:3", "アタックステップ"),
        lcq::Msg("art:cycle:4", "ターンエンド")};
    static constexpr std::array<Rgb, 5> kColours{
        {{150, 150, 170}, {60, 170, 120}, {60, 140, 220}, {230, 80, 70}, {240, 150, 40}}};
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        const int by = y + 8 + static_cast<int>(i) * 62;
        roundGradient(c, x + 30, by, w - 60, 42, 12, lighten(kColours[i], 0.25f), kColours[i]);
        c.textCentred(x + w / 2, by + 11, words(kSteps[i]), 17, kWhite, 1, darken(kColours[i], 0.5f));
        if (i + 1 < kSteps.size())
            c.fillPolygon(
                {{x + w / 2.0f - 9, by + 45.0f}, {x + w / 2.0f + 9, by + 45.0f}, {x + w / 2.0f, by + 57.0f}},
                {150, 140, 160});
    }
    // The loop back from the turn end to the next turn start.
    const float right = x + w - 14.0f, top = y + 8 + 62 + 21.0f, bottom = y + 8 + 4 * 62 + 21.0f;
    c.line(x + w - 30.0f, bottom, right, bottom, 4, {240, 150, 40});
    c.line(right, bottom, right, top, 4, {240, 150, 40});
    c.line(right, top, x + w - 30.0f, top, 4, {240, 150, 40});
    // The arrowhead's tip is 10 px left of the loop's end, pointing into the turn-start box.
    c.fillPolygon({{x + w - 30.0f, top - 8}, {x + w - 30.0f, top + 8}, {x + w - 40.0f, top}}, {240, 150, 40});
    // "相手" (the opponent) stands upright beside the loop back; a translation reads "COM" there.
    if (drawingTranslation()) {
        c.text(x + w - 14, y + 178, words(lcq::Msg("art:cycle:opponent", "相手")), 11, {200, 110, 20});
    } else {
        c.text(x + w - 12, y + 170, "相", 13, {200, 110, 20});
        c.text(x + w - 12, y + 186, "手", 13, {200, 110, 20});
    }
}

// The grades of the four figures: one row per grade, one column per figure.
void ratingTable(Canvas& c, int x, int y, int w, int) {
    // The first heading is empty and is never drawn, because the heading loop starts at column 1.
    // Column 0 of each row holds the grade letter instead.
    static constexpr std::array<lcq::Msg, 5> kHeads{
        lcq::Msg{"", ""}, lcq::Msg("art:rating:turns", "ターン"), lcq::Msg("art:rating:life", "LIFE"),
        lcq::Msg("art:rating:characters", "キャラ"), lcq::Msg("art:rating:items", "ITEM")};
    static constexpr std::array<std::array<std::string_view, 5>, 5> kRows{{
        {"Ｓ", "～10", "3", "7", "0"},      // 0
        {"Ａ", "11～13", "2", "6", "1"},    // 1
        {"Ｂ", "14～17", "1", "5", "2"},    // 2
        {"Ｃ", "18～22", "―", "3～4", "3"}, // 3
        {"Ｄ", "23～", "―", "～2", "―"},    // 4
    }};
    static constexpr std::array<Rgb, 5> kGradeColours{
        {{240, 160, 20}, {220, 40, 70}, {40, 110, 220}, {40, 160, 80}, {120, 120, 136}}};
    // The columns are contiguous. Each left edge is the previous edge plus its width (34, 96, 144,
    // 198), so the table spans 242 px.
    static constexpr std::array<int, 5> kColumnX{0, 34, 96, 144, 198}; // left edges
    static constexpr std::array<int, 5> kColumnW{34, 62, 48, 54, 44};
    constexpr int kHeadH = 28, kRowH = 32;
    // The panel fits the heading, the five rows and 8 px of margin: 28 + 160 + 8 = 196.
    roundGradient(c, x, y + 6, w, kHeadH + 5 * kRowH + 8, 10, {236, 242, 255}, {220, 230, 250});
    roundGradient(c, x + 4, y + 10, w - 8, kHeadH - 2, 8, {80, 130, 230}, {50, 100, 200});
    for (std::size_t col = 1; col < kHeads.size(); ++col)
        c.textCentred(x + kColumnX[col] + kColumnW[col] / 2, y + 15, words(kHeads[col]), 13, kWhite);
    for (std::size_t r = 0; r < kRows.size(); ++r) {
        const int ry = y + 10 + kHeadH + static_cast<int>(r) * kRowH;
        c.fillRect(x + 8, ry, w - 16, 1, {180, 196, 230});
        // The grade letter is larger, shifted 4 px right and 2 px higher than the figures, and
        // coloured by grade.
        c.textCentred(x + kColumnX[0] + kColumnW[0] / 2 + 4, ry + 6, kRows[r][0], 18, kGradeColours[r]);
        for (std::size_t col = 1; col < kRows[r].size(); ++col)
            c.textCentred(x + kColumnX[col] + kColumnW[col] / 2, ry + 8, kRows[r][col], 14, kInk);
    }
    // The note panel starts at y + 210, 8 px below the table panel, which ends at y + 202.
    const int below = y + 10 + kHeadH + 5 * kRowH + 12;
    roundGradient(c, x, below, w, 58, 10, {255, 246, 220}, {255, 236, 200});
    c.textCentred(x + w / 2, below + 8, words(lcq::Msg("art:rating:points", "Ｓ４点 Ａ３点 Ｂ２点 Ｃ１点")),
                  15, {150, 80, 20});
    c.textCentred(x + w / 2, below + 32, words(lcq::Msg("art:rating:total", "合計でランクが決まります")), 15,
                  {150, 80, 20});
    scaledPaste(c, screens::rankLetters(), x + 36, below + 66, 171, 37);
}

void helpKey(Canvas& c, int x, int y, int w, int) {
    // The grey rounded box is the key's body, and the lighter one inside it is the key's top face.
    roundGradient(c, x + w / 2 - 60, y + 30, 120, 110, 16, {200, 200, 214}, {150, 150, 170});
    roundGradient(c, x + w / 2 - 52, y + 34, 104, 90, 12, kWhite, {226, 226, 236});
    c.textCentred(x + w / 2, y + 56, "F1", 40, kInk);
    c.textCentred(x + w / 2, y + 164, "HELP:F1", 22, {255, 236, 60}, 2, kInk);
    captionCentred(c, x + w / 2, y + 200, words(lcq::Msg("art:help:line1", "この表示が出ていたら")), 15,
                   kInk);
    captionCentred(c, x + w / 2, y + 220, words(lcq::Msg("art:help:line2", "ヘルプが見られます")), 15, kInk);
    sparkle(c, x + w / 2 + 70.0f, y + 36.0f, 12, kGold);
}

void bracket(Canvas& c, int x, int y, int w, int h) {
    roundGradient(c, x, y, w, h - 10, 12, {40, 46, 110}, {20, 26, 70});
    trophy(c, x + w / 2.0f, y + 12, 0.6f);
    const Rgb line{255, 255, 255}, win{255, 70, 70};
    // There are eight entrants from x + 20 to x + 20 + 7 * step. For example, w = 250 gives step =
    // 30. Entrant 0 is drawn in the win colour, and its disc is blue while the others are pink.
    const int base = y + 250, step = (w - 40) / 7;
    for (int k = 0; k < 8; ++k) {
        const int ex = x + 20 + k * step;
        c.fillRect(ex - 2, base - 40, 4, 40, k == 0 ? win : line);
        c.fillCircle(static_cast<float>(ex), base + 14.0f, 12,
                     k == 0 ? Rgb{120, 170, 250} : Rgb{250, 130, 140});
    }
    // Pair j joins entrants 2j and 2j + 1 with a bar. A 58 px riser goes up from the bar's middle,
    // at x + 20 + step / 2 + 2j * step.
    for (int j = 0; j < 4; ++j) {
        const int a = x + 20 + 2 * j * step, b = a + step;
        c.fillRect(a, base - 42, b - a, 4, line);
        c.fillRect((a + b) / 2 - 2, base - 100, 4, 58, line);
    }
    // Only the left half of the first bar, from entrant 0 to its pair's middle, is redrawn in the
    // win colour.
    c.fillRect(x + 20, base - 42, step / 2, 4, win);
    for (int m = 0; m < 2; ++m) {
        // The second round joins the risers of pairs 2m and 2m + 1, which are 2 * step apart. A
        // new riser goes up from the midpoint of each joined pair.
        const int a = x + 20 + step / 2 + 4 * m * step, b = a + 2 * step;
        c.fillRect(a, base - 102, b - a, 4, line);
        c.fillRect((a + b) / 2 - 2, base - 160, 4, 58, line);
    }
    // The final bar joins the two second-round risers: left is the midpoint for m = 0, and right
    // lies 4 * step past it.
    const int left = x + 20 + step / 2 + step, right = left + 4 * step;
    c.fillRect(left, base - 162, right - left, 4, line);
    // The last riser reaches up to y + 70, just under the trophy.
    c.fillRect((left + right) / 2 - 2, y + 70, 4, base - 160 - (y + 70), line);
    c.textCentred(x + w / 2, base + 34, words(lcq::Msg("art:bracket:line", "８人なら３回勝てば優勝！")), 14,
                  kWhite);
}

void stampCardArt(Canvas& c, int x, int y, int w, int) {
    const Canvas card = screens::stampCard();
    const Canvas stamps = screens::stamps();
    // The card is scaled to the full width, keeping its aspect. Integer division drops any
    // fraction of the height.
    const int cw = w, ch = card.height() * w / card.width();
    scaledPaste(c, card, x, y + 10, cw, ch);
    // The stamp strip is the top-left 246 x 42 of the stamps sheet. It is placed at (55, 54) in
    // the card's own pixels and scaled by the same factor as the card.
    const float s = static_cast<float>(cw) / card.width();
    scaledPaste(c, stamps.cropped(0, 0, 246, 42), x + static_cast<int>(55 * s),
                y + 10 + static_cast<int>(54 * s), static_cast<int>(246 * s), static_cast<int>(42 * s));
    captionCentred(c, x + w / 2, y + 30 + ch, words(lcq::Msg("art:stamps:line", "学習するとスタンプ１つ")),
                   15, kInk);
}

void memberCardArt(Canvas& c, int x, int y, int w, int) {
    // The board is drawn at a fixed 186 x 206 and centred in the area.
    scaledPaste(c, screens::memberBoard(), x + w / 2 - 93, y + 20, 186, 206);
    captionCentred(c, x + w / 2, y + 240, words(lcq::Msg("art:member:line1", "お店の右の壁の")), 15, kInk);
    captionCentred(c, x + w / 2, y + 260, words(lcq::Msg("art:member:line2", "会員証ボード")), 15, kInk);
}

void optionsArt(Canvas& c, int x, int y, int w, int) {
    roundGradient(c, x, y + 20, w, 190, 12, {70, 74, 160}, {34, 36, 96});
    c.textCentred(x + w / 2, y + 36, words(lcq::Msg("art:erase:title", "＜初期化確認＞")), 16, kWhite, 1);
    // Three buttons are laid 78 px apart, each with a numbered badge below it. Only the first two
    // get an arrow after them, pointing to the next button.
    for (int i = 0; i < 3; ++i) {
        const int bx = x + 20 + i * 78;
        c.text(bx, y + 100, words(lcq::Msg("art:erase:button", "[実行]")), 16, {255, 60, 60}, 1);
        calloutBadge(c, bx + 28.0f, y + 140.0f, i + 1, 11);
        if (i < 2) c.text(bx + 58, y + 130, "→", 16, kWhite);
    }
    c.textCentred(x + w / 2, y + 172, words(lcq::Msg("art:erase:order", "左から順にクリック")), 15,
                  {255, 236, 120}, 1);
    roundGradient(c, x + 20, y + 230, w - 40, 40, 10, {255, 230, 230}, {255, 210, 210});
    c.textCentred(x + w / 2, y + 240, words(lcq::Msg("art:erase:cancel", "右クリックで取り消し")), 15,
                  {180, 30, 60});
}

} // namespace

// The page's art kind picks one drawing. Each is given the art area as (x, y, w, h), and None
// draws nothing.
void drawPageArt(Canvas& c, const PageText& page, int x, int y, int w, int h) {
    switch (page.art) {
    case PageArt::None:
        break;
    case PageArt::CardPair:
        cardPair(c, x, y, w, h);
        break;
    case PageArt::CardAnatomy:
        cardAnatomy(c, x, y, w, h);
        break;
    case PageArt::AbilityBanner:
        abilityBanner(c, x, y, w, h);
        break;
    case PageArt::ItemTable:
        itemTable(c, x, y, w, h);
        break;
    case PageArt::Shop:
        shop(c, x, y, w, h);
        break;
    case PageArt::Deck:
        deckFrames(c, x, y, w, h);
        break;
    case PageArt::LifeAndCount:
        lifeAndCount(c, x, y, w, h);
        break;
    case PageArt::BattleMap:
        // The battle map alone gets its top moved down 40 px and is passed the page's marks
        // instead of a height. Its height follows from w.
        battleMap(c, x, y + 40, w, page.marks);
        break;
    case PageArt::TurnCycle:
        turnCycle(c, x, y, w, h);
        break;
    case PageArt::RatingTable:
        ratingTable(c, x, y, w, h);
        break;
    case PageArt::HelpKey:
        helpKey(c, x, y, w, h);
        break;
    case PageArt::Bracket:
        bracket(c, x, y, w, h);
        break;
    case PageArt::StampCard:
        stampCardArt(c, x, y, w, h);
        break;
    case PageArt::MemberCard:
        memberCardArt(c, x, y, w, h);
        break;
    case PageArt::Options:
        optionsArt(c, x, y, w, h);
        break;
    }
}

} // namespace assetgen::pages
