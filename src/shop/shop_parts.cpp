/*
 * Loads the shop's shared sprites into fixed layer slots and switches their display states. Each
 * loader returns false on the first picture that fails, so a screen's enter function can stop at
 * once. Wall pictures also report the failed path to stderr and request a quit. The yes/no buttons
 * share one image and differ only by source y: state 0 is hidden, 100 is dimmed and 1 is lit. The
 * points counter likewise reuses one digit image across three slots.
 */
#include "shop/shop_parts.h"

#include "engine/assets.h"
#include "engine/click_areas.h"
#include "engine/game_texts.h"
#include "engine/scene_machine.h"
#include "engine/sprite.h"
#include "platform/game_path.h"
#include "platform/platform.h"
#include "platform/startup_checks.h"
#include "state/game.h"

#include <cstdio>
#include <string>

namespace lcq {

namespace {

constexpr int kButtonDimmed = 100; // a shown button while the mouse is not on it

// The wall pictures are ordinary bitmap files, loaded as they are, without the header convention.
bool loadWallPicture(Game& g, Platform& p, Sprite& slot, const char* path, int x, int y, int width,
                     int height) {
    slot.image = p.LoadImage(localisedPicture(g, path));
    // A negative image handle means the load failed; setting both shell flags asks the game to
    // quit and marks a picture as the cause.
    if (slot.image < 0) {
        const std::filesystem::path file = resolveAssetPath(path);
        std::fprintf(stderr, "lcq: cannot load picture %s (%s): %s\n", path, utf8Path(file).c_str(),
                     pictureProblem(file).c_str());
        g.shell.quitRequested = 1;
        g.shell.pictureFailed = 1;
        return false;
    }
    placeSprite(slot, x, y, width, height, 1);
    return true;
}

} // namespace

bool loadPlaced(Game& g, Platform& p, Sprite& slot, std::string_view path, int x, int y, int width,
                int height, int state) {
    // Placement happens only after a successful load, so a failed slot keeps its old position and
    // state.
    if (!loadSprite(g, p, slot, path)) return false;
    placeSprite(slot, x, y, width, height, state);
    return true;
}

bool loadPointsDisplay(Game& g, Platform& p, Sprite& panel, int panelWidth) {
    if (!loadPlaced(g, p, panel, "DATA\\SH99", 0, 0, panelWidth, 50, 1)) return false;
    // The counter's three digits stand in layer4 slots 0..2 over the digit strip.
    auto& layer4 = g.sprites.layer4;
    if (!loadSprite(g, p, layer4[0], "DATA\\no")) return false;
    // All three digit slots, slot 0 included, take slot 0's image so one load serves the counter;
    // they sit at x 5, 30 and 55.
    for (int i = 0; i < 3; ++i) {
        layer4[i].image = layer4[0].image;
        placeSprite(layer4[i], 5 + 25 * i, 1, 25, 42, 1);
    }
    // The counter shows the current points as soon as it is loaded.
    refreshPointsDisplay(g);
    return true;
}

void refreshPointsDisplay(Game& g) {
    showCounter3(g, g.profile.points);
    // The balance drawn by drawWpBalance is this cached copy, so the panel text changes only when
    // this runs again.
    g.shop.shownWpBalance = g.profile.wpBalance;
}

void drawWpBalance(Game& g, Platform& p) {
    char text[16];
    // The width 3 pads small balances, e.g. 7 becomes "  7p"; 16 bytes hold any int plus the 'p'.
    std::snprintf(text, sizeof text, "%3dp", g.shop.shownWpBalance);
    usePlainFont(g, p);
    p.DrawText(114, 1, text, g.colours.black, g.colours.black);
}

bool loadFadeSheet(Game& g, Platform& p) {
    return loadPlaced(g, p, fadeSheet(g), "DATA\\bg00", 0, 0, 768, 480, 1);
}

Sprite& fadeSheet(Game& g) {
    return g.sprites.layer4[kFadeSlot];
}

bool loadPanelSheet(Game& g, Platform& p) {
    // The same bg00 picture as the fade sheet, but loaded with state 0 so it stays hidden.
    return loadPlaced(g, p, g.sprites.layer4[kHelpPageSlot], "DATA\\bg00", 0, 0, 768, 480, 0);
}

bool loadYesNoButtons(Game& g, Platform& p, int y) {
    auto& layer4 = g.sprites.layer4;
    if (!loadPlaced(g, p, layer4[kYesButtonSlot], "DATA\\sys01", 134, y, 200, 60, 0)) return false;
    // The No button reuses the Yes button's image; srcY 60 selects its face on the sheet.
    layer4[kNoButtonSlot].image = layer4[kYesButtonSlot].image;
    placeSprite(layer4[kNoButtonSlot], 434, y, 200, 60, 0);
    layer4[kNoButtonSlot].srcY = kFaceNo;
    return true;
}

void showYesNoButtons(Game& g, int yesFace, int noFace) {
    auto& layer4 = g.sprites.layer4;
    layer4[kYesButtonSlot].srcY = yesFace;
    layer4[kNoButtonSlot].srcY = noFace;
    // Both buttons start dimmed; hoverButton decides which one lights.
    layer4[kYesButtonSlot].state = kButtonDimmed;
    layer4[kNoButtonSlot].state = kButtonDimmed;
}

void hideYesNoButtons(Game& g) {
    g.sprites.layer4[kYesButtonSlot].state = 0;
    g.sprites.layer4[kNoButtonSlot].state = 0;
}

void hoverYesNoButtons(Game& g) {
    hoverButton(g, g.sprites.layer4[kYesButtonSlot]);
    hoverButton(g, g.sprites.layer4[kNoButtonSlot]);
}

void listYesNoButtons(const Game& g, ClickAreas& out) {
    out.add(g.sprites.layer4[kYesButtonSlot]);
    out.add(g.sprites.layer4[kNoButtonSlot]);
}

bool yesHovered(const Game& g) {
    // State 1 is the lit state, so this is true only while the mouse is on the button.
    return g.sprites.layer4[kYesButtonSlot].state == 1;
}

bool noHovered(const Game& g) {
    return g.sprites.layer4[kNoButtonSlot].state == 1;
}

bool loadShopInterior(Game& g, Platform& p) {
    if (!loadBackdrop(g, p, "DATA\\bg11")) return false;
    auto& layer1 = g.sprites.layer1;
    if (!loadWallPicture(g, p, layer1[0], "DATA\\POS\\p01.bmp", 210, 26, 160, 120)) return false;
    if (!loadWallPicture(g, p, layer1[1], "DATA\\POS\\p02.bmp", 526, 45, 120, 160)) return false;
    if (!loadWallPicture(g, p, layer1[2], "DATA\\POS\\p03.bmp", 661, 45, 120, 160)) return false;
    // A failed wall picture returns before the later ones load.
    return loadPlaced(g, p, layer1[3], "DATA\\sys16", 15, 135, 80, 60, 1);
}

void usePlainFont(Game& g, Platform& p) {
    // Skips the font call when the plain type is already selected.
    if (!g.shell.outlinedFont) return;
    p.SetFontType(0);
    g.shell.outlinedFont = 0;
}

} // namespace lcq
