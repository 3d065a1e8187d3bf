#pragma once
// The character portraits: each of the 28 characters (and the player) drawn from its own look
// (species, hair colour and style, eyes, mouth, outfit, accessories, the emblem of its ability),
// and the ability emblems themselves.
#include "canvas.h"

#include <utility>
#include <vector>

namespace assetgen {

enum class Emblem {
    Sun,         // Ｓｕｎｎｙ Ｓｍｉｌｅｓ
    Memo,        // ちなつちゃん情報
    LoneMoon,    // 一人がええんや！
    Clash,       // 衝突
    Pentagram,   // 黒魔術
    Chip,        // 受け継がれる記憶
    Dumbbell,    // 日々の努力
    PsychicEye,  // 超能力
    Coin,        // アルバイト
    CrossArrows, // クロスカウンター
    Satellite,   // サテライトサービス
    Gear,        // なし (the robot's own mark)
    Onigiri,     // 食い逃げ
    Strawberry,  // イチゴジャム
    Flame,       // 過去の恨み
    CrossHeart,  // そんな事する人、嫌いです
    Sparkle,     // 不思議な力
    Chain,       // 絆
    TwoHearts,   // 親友
    Friends,     // 友達
    Scale,       // 絶妙なバランス感覚
    Claw,        // アイアンクロー
    Sword,       // 正々堂々勝負よ！
    Note,        // ぴー
    Badge,       // 委員長
    Charge,      // とつげき・わんもあ
    Crown,       // 俺がルールだ！
    Diamond,     // ＤＩＡ
};

// The master portrait: the figure from the head down to the waist, facing right, on magenta.
inline constexpr int kPortraitWidth = 240;
inline constexpr int kPortraitHeight = 336;
// Regions of the master used by the pictures (x, y, width, height in master pixels).
struct Region {
    int x, y, w, h;
};
inline constexpr Region kHeadAndShoulders{12, 24, 216, 184}; // the card's art window
inline constexpr Region kHeadSquare{34, 36, 172, 172};       // the 90x90 bracket portraits

// number 1..28 a character, 0 the player; powered draws card 12's powered-up form.
Canvas drawPortrait(int number, bool powered = false);

Emblem emblemOf(int number);
// The emblem's own colour (its watermark and badge are drawn in it).
Rgb emblemColour(Emblem emblem);
// Draws an ability emblem centred at (cx, cy) filling a circle of the given radius.
void drawEmblem(Canvas& canvas, Emblem emblem, float cx, float cy, float radius, Rgb main, Rgb dark);

// Curve helpers shared by the drawing code.
using Points = std::vector<std::pair<float, float>>;
Points quadCurve(std::pair<float, float> a, std::pair<float, float> control, std::pair<float, float> b,
                 int steps);
void appendPoints(Points& to, const Points& from);

} // namespace assetgen
