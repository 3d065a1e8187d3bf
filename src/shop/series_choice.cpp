// The series choice in front of the capsule machine: one panel per series; the first two can be
// chosen, the third is still in preparation.
#include "cards/catalogue.h"
#include "engine/assets.h"
#include "engine/click_areas.h"
#include "engine/comfort_lines.h"
#include "engine/game_texts.h"
#include "engine/save_startup.h"
#include "engine/scene_machine.h"
#include "engine/sprite.h"
#include "platform/platform.h"
#include "save/save_data.h"
#include "shop/shop_parts.h"
#include "shop/shop_scenes.h"
#include "state/game.h"

#include <algorithm>

namespace lcq {

namespace {

constexpr int kMaxPanels = 8; // two rows of four
constexpr int kPanelsPerRow = 4;
constexpr int kOpenSeries = 2; // the machine holds capsules of series 1 and 2 so far
constexpr int kPanelDimmed = 100;

enum SeriesStep { kSeriesFadingIn = 0, kSeriesChoosing = 1 };

int panelCount(const Game& g) {
    return std::clamp(g.shop.seriesPanels, 0, kMaxPanels);
}

Sprite& panel(Game& g, int k) {
    return g.sprites.layer1[k];
}

} // namespace

// Panel k shows series k + 1. Up to three series stand in one row; with four or more the panels
// fill two rows of four.
void enterSeriesChoice(Game& g, Platform& p) {
    p.SetFontType(1);
    g.shell.outlinedFont = 1;
    g.shop.seriesPanels = std::min(kMaxPanels, seriesCount(loadCatalogueLimits(saveFolder())));
    if (!loadBackdrop(g, p, "DATA\\bg07")) return;
    if (!loadSprite(g, p, panel(g, 0), "DATA\\sys11")) return;
    const int count = panelCount(g);
    const bool twoRows = count >= 4;
    for (int k = 0; k < count; ++k) {
        const int x = 69 + 160 * (k % kPanelsPerRow);
        const int y = twoRows ? 53 + 214 * (k / kPanelsPerRow) : 153;
        panel(g, k).image = panel(g, 0).image;
        placeSprite(panel(g, k), x, y, 150, 200, kPanelDimmed);
        panel(g, k).srcX = 150 * k;
    }
    if (!loadPointsDisplay(g, p, g.sprites.layer3[kPointsPanelSlot], 156)) return;
    loadFadeSheet(g, p);
}

void hoverSeriesChoice(Game& g, Platform&) {
    if (g.shell.sceneStep == kSeriesFadingIn) return;
    for (int k = 0; k < panelCount(g); ++k)
        hoverButton(g, panel(g, k));
}

void updateSeriesChoice(Game& g, Platform& p) {
    if (g.shell.sceneStep == kSeriesFadingIn) {
        if (stepFadeIn(g.sprites.layer4[kFadeSlot], 10)) g.shell.sceneStep = kSeriesChoosing;
        return;
    }
    hoverSeriesChoice(g, p);
}

void drawSeriesChoiceTexts(Game& g, Platform& p) {
    drawWpBalance(g, p);
    useOutlinedFont(g, p);
    drawMsg(g, p, 257, 20, Msg("series:choose", "購入するシリーズを選んで下さい"), g.colours.white,
            g.colours.black);
    if (g.shell.sceneStep != kSeriesChoosing) return;
    drawMsg(g, p, 416, 356, Msg("series:coming-soon", "  準備中"), g.colours.yellow, g.colours.black);
    drawHint(g, p, kHintBackByRightClick, kBackHintX, kBackHintY);
}

void onSeriesChoiceLeftClick(Game& g, Platform& p) {
    if (g.shell.sceneStep != kSeriesChoosing) return;
    for (int k = 0; k < panelCount(g); ++k) {
        if (panel(g, k).state != 1) continue;
        if (k >= kOpenSeries) {
            playEffect(p, "SE\\43");
            return;
        }
        playEffect(p, "SE\\02");
        g.shop.capsuleSeries = k + 1;
        changeScene(g, p, kSceneCapsuleMachine);
        return;
    }
}

void onSeriesChoiceRightClick(Game& g, Platform& p) {
    if (g.shell.sceneStep != kSeriesChoosing) return;
    playEffect(p, "SE\\21");
    changeScene(g, p, kSceneShopHub);
}

void listSeriesChoiceClickAreas(const Game& g, ClickAreas& out) {
    if (g.shell.sceneStep != kSeriesChoosing) return;
    for (int k = 0; k < panelCount(g); ++k)
        out.add(g.sprites.layer1[k]);
}

} // namespace lcq
