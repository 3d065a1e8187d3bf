/*
 * Holds one table of comfort texts, indexed by ComfortLine, and draws hints and moment lines from
 * it. A moment line is a MomentLine kept in Game (reasonLine, speedLine) with a count of frames
 * left. tellRefusal and cycleGameSpeed set those lines, and drawMomentLines counts them down as it
 * draws them. The line therefore lasts as many calls of drawMomentLines as its count, one call a
 * frame.
 */
#include "engine/comfort_lines.h"

#include "engine/comfort_file.h"
#include "engine/game_texts.h"
#include "platform/platform.h"
#include "state/game.h"

#include <iterator>

namespace lcq {

namespace {

// clang-format off
constexpr Msg kLines[] = {
    Msg("comfort:speed-shown:1", "速度：１倍"),
    Msg("comfort:speed-shown:2", "速度：２倍"),
    Msg("comfort:speed-shown:4", "速度：４倍"),
    Msg("hint:back", "右クリック：戻る"),
    Msg("hint:close", "右クリック：閉じる"),
    Msg("editor:info-hint", "カード情報：右クリック"),
    Msg("hint:click-on", "クリック：次へ"),
    Msg("hint:click-capsule", "カプセルをクリック"),
    Msg("battle:hint:turn-end", "ターンエンドボタンで次へ"),
    Msg("refusal:points", "ポイントが足りません"),
    Msg("refusal:wp", "ＷＰが足りません"),
};
// clang-format on
static_assert(std::size(kLines) == kComfortLineCount);

// A moment is a second and a half of the player's time at any game speed.
constexpr int kMomentFrames = 90;

// The speed's line stands in a small dark box at the top right, over whatever is there.
constexpr int kSpeedBoxLeft = 628, kSpeedBoxTop = 6, kSpeedBoxRight = 762, kSpeedBoxBottom = 36;
// The speed's text stands inside the box, 20 pixels from its left edge and 6 from its top.
constexpr int kSpeedTextX = 648, kSpeedTextY = 12;

int nextSpeed(int speed) {
    // 1 goes to 2, 2 to 4; 4 and any other value go back to 1.
    return speed == 1 ? 2 : speed == 2 ? 4 : 1;
}

ComfortLine speedLine(int speed) {
    // Any speed other than 2 or 4 shows as 1x.
    return speed == 4 ? kLineSpeed4 : speed == 2 ? kLineSpeed2 : kLineSpeed1;
}

void drawOutlined(Game& g, Platform& p, ComfortLine line, int x, int y, Color colour) {
    p.SetFontType(1);
    drawMsg(g, p, x, y, kLines[line], colour, g.colours.black);
    // The font is set back to the outlined font, whatever font was in use before the call.
    p.SetFontType(g.shell.outlinedFont);
}

// Counts the line's frames down; true while it still shows.
bool stillShown(MomentLine& m) {
    // A count of 90 shows the line on 90 calls, then it hides.
    if (m.framesLeft <= 0) return false;
    m.framesLeft -= 1;
    return true;
}

} // namespace

std::string_view comfortLineText(const Game& g, ComfortLine line) {
    // A value outside the table gives an empty text.
    return line >= 0 && line < kComfortLineCount ? g.texts(kLines[line]) : std::string_view{};
}

void drawHint(Game& g, Platform& p, ComfortLine hint, int x, int y) {
    if (g.comfort.hints) drawOutlined(g, p, hint, x, y, g.colours.yellow);
}

void tellRefusal(Game& g, ComfortLine reason, int x, int y) {
    if (!g.comfort.hints) return;
    // Frames are scaled by the speed: at 4x the line lasts 360 frames, at 1x it lasts 90.
    g.reasonLine = MomentLine{reason, x, y, kMomentFrames * g.comfort.speed};
}

void cycleGameSpeed(Game& g, Platform& p) {
    g.comfort.speed = nextSpeed(g.comfort.speed);
    // The new speed is applied and stored before its line is set, so the count below uses the new
    // speed.
    storeComfortSettings(g, p);
    g.speedLine =
        MomentLine{speedLine(g.comfort.speed), kSpeedTextX, kSpeedTextY, kMomentFrames * g.comfort.speed};
}

void drawMomentLines(Game& g, Platform& p) {
    if (stillShown(g.reasonLine))
        drawOutlined(g, p, ComfortLine(g.reasonLine.line), g.reasonLine.x, g.reasonLine.y, g.colours.yellow);
    if (stillShown(g.speedLine)) {
        // A filled black box first, then its white outline over it.
        p.DrawBox(kSpeedBoxLeft, kSpeedBoxTop, kSpeedBoxRight, kSpeedBoxBottom, g.colours.black, true);
        p.DrawBox(kSpeedBoxLeft, kSpeedBoxTop, kSpeedBoxRight, kSpeedBoxBottom, g.colours.white, false);
        drawOutlined(g, p, ComfortLine(g.speedLine.line), g.speedLine.x, g.speedLine.y, g.colours.white);
    }
}

} // namespace lcq
