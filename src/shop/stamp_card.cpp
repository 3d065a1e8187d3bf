// The learning stamp card: one stamp for every battle the COM learned, six rows of eight, and the
// prize the stamps are worth now.
#include "engine/assets.h"
#include "engine/game_texts.h"
#include "engine/scene_machine.h"
#include "engine/sprite.h"
#include "platform/platform.h"
#include "shop/shop_parts.h"
#include "shop/shop_scenes.h"
#include "state/game.h"

#include <algorithm>

namespace lcq {

namespace {

constexpr int kStampRows = 6;
constexpr int kStampsPerRow = 8;
constexpr int kStampPitch = 50; // stamps stand 50 pixels apart, each 46 wide
constexpr int kFullRowWidth = 391;
constexpr int kExchangeSlot = 16; // layer4
constexpr int kExchangeDimmed = 180;
constexpr int kStampsForAPrize = 10;

// The prize the stamps are worth, from the most stamps down.
struct Prize {
    int fromStamps;
    Msg text;
    int x;
};

// clang-format off
constexpr Prize kPrizes[] = {
    {48, Msg("stamps:prize:platinum", "スペシャルパック プラチナ"), 23},
    {30, Msg("stamps:prize:gold", "スペシャルパック 金"),           50},
    {10, Msg("stamps:prize:silver", "スペシャルパック 銀"),         50},
    { 0, Msg("stamps:prize:none", "なし"),                         123},
};
// clang-format on

enum StampStep { kStampFadingIn = 0, kStampShown = 1 };

int stamps(const Game& g) {
    return std::clamp(g.profile.stampCount, 0, kStampRows * kStampsPerRow);
}

const Prize& prizeFor(int stampCount) {
    for (const Prize& prize : kPrizes)
        if (stampCount >= prize.fromStamps) return prize;
    return kPrizes[3];
}

Sprite& exchangeButton(Game& g) {
    return g.sprites.layer4[kExchangeSlot];
}

// Full rows for every eight stamps, then the stamps of the row begun.
bool loadStampRows(Game& g, Platform& p) {
    auto& layer3 = g.sprites.layer3;
    if (!loadSprite(g, p, layer3[0], "DATA\\sys18")) return false;
    const int n = stamps(g);
    for (int row = 0; row < kStampRows; ++row) {
        Sprite& strip = layer3[row];
        strip.image = layer3[0].image;
        placeSprite(strip, 189, 73 + 50 * row, 46, 42, 0);
        const int inRow = std::clamp(n - kStampsPerRow * row, 0, kStampsPerRow);
        if (inRow == kStampsPerRow) {
            strip.width = kFullRowWidth;
            strip.state = 100;
        } else if (inRow > 0) {
            strip.width = kStampPitch * inRow - 4;
            strip.state = 100;
        }
    }
    return true;
}

} // namespace

void enterStampCard(Game& g, Platform& p) {
    p.SetFontType(1);
    g.shell.outlinedFont = 1;
    if (!loadBackdrop(g, p, "DATA\\bg04")) return;
    if (!loadPlaced(g, p, g.sprites.layer1[0], "DATA\\sys20", 134, 19, 500, 390, 1)) return;
    if (!loadStampRows(g, p)) return;
    if (!loadPlaced(g, p, exchangeButton(g), "DATA\\sys19", 284, 415, 200, 60, kExchangeDimmed)) return;
    loadFadeSheet(g, p);
}

// The exchange button lights under the mouse only when the stamps are worth a prize.
void hoverStampCard(Game& g, Platform&) {
    if (g.shell.sceneStep == kStampFadingIn) return;
    Sprite& button = exchangeButton(g);
    button.state = stamps(g) >= kStampsForAPrize && hoverTest(g, button) ? 1 : kExchangeDimmed;
}

void updateStampCard(Game& g, Platform& p) {
    if (g.shell.sceneStep == kStampFadingIn) {
        if (stepFadeIn(g.sprites.layer4[kFadeSlot], 10)) g.shell.sceneStep = kStampShown;
        return;
    }
    hoverStampCard(g, p);
}

void drawStampCardTexts(Game& g, Platform& p) {
    if (g.shell.sceneStep != kStampShown) return;
    useOutlinedFont(g, p);
    const Prize& prize = prizeFor(stamps(g));
    drawMsg(g, p, 47, 425, Msg("stamps:prize", "＜現在もらえる景品＞"), g.colours.white, g.colours.black);
    drawMsg(g, p, prize.x, 450, prize.text, g.colours.yellow, g.colours.black);
}

void onStampCardRightClick(Game& g, Platform& p) {
    if (g.shell.sceneStep != kStampShown) return;
    playEffect(p, "SE\\21");
    changeScene(g, p, kSceneShopHub);
}

} // namespace lcq
