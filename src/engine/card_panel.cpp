/*
 * Opens, draws and closes the character panel, the item panel and the ability banner through two
 * layer4 sprite slots: the panel's picture and the overlay. Each show call plays a sound, fills
 * g.panel.texts, loads the picture, then shows the overlay and sets g.shell.modalState. Each
 * frame, drawCardPanelTexts chooses a layout from that modal state, and closePanel hides both
 * slots and sets the modal state back to 0. When a picture fails to load, the show call returns
 * before the modal state is set, so no panel opens even though the texts were filled.
 */
#include "engine/card_panel.h"

#include "engine/assets.h"
#include "engine/game_texts.h"
#include "engine/scene_machine.h"
#include "platform/platform.h"
#include "state/game.h"

#include <cstdio>

namespace lcq {

namespace {

// The panel's picture stands 120 x 170 at its place, drawn from the picture's first frame.
bool showPanelPicture(Game& g, Platform& p, const char* path, int x, int y) {
    Sprite& picture = g.sprites.layer4[kPanelPictureSlot];
    // With a null path nothing is loaded and the slot keeps the image it already names; only its
    // place and size are reset. A failed load returns before any field is touched.
    if (path && !loadSprite(g, p, picture, path)) return false;
    picture.x = x;
    picture.y = y;
    picture.width = 120;
    picture.height = 170;
    picture.srcX = 0;
    picture.srcY = 0;
    picture.zoomWidth = 0;
    picture.zoomHeight = 0;
    // State 1 shows the slot; closePanel sets it back to 0.
    picture.state = 1;
    return true;
}

// The character and item panels pass overlay state 100, the banner 1; the modal state set here is
// what drawCardPanelTexts and collectClickAreas read.
void openOverlay(Game& g, Platform& p, int state, int modal) {
    useOutlinedFont(g, p);
    g.sprites.layer4[kPanelOverlaySlot].state = state;
    g.shell.modalState = modal;
}

// Two unfilled white boxes three pixels apart make a double frame from (100, 20) to (668, 460).
void drawFrames(Game& g, Platform& p) {
    p.DrawBox(100, 20, 668, 460, g.colours.white, false);
    p.DrawBox(103, 23, 665, 457, g.colours.white, false);
}

void drawCharacterPanel(Game& g, Platform& p) {
    const PanelTexts& t = g.panel.texts;
    const Color white = g.colours.white, black = g.colours.black;
    // The stats stand in a column at x 360, 25 pixels apart from y 80 down to 230.
    p.DrawText(360, 80, t.numberLine, white, black);
    p.DrawText(360, 105, t.nameLine, white, black);
    p.DrawText(360, 130, t.kindLine, white, black);
    p.DrawText(360, 155, t.costLine, white, black);
    p.DrawText(360, 180, t.bpLv1Line, white, black);
    p.DrawText(360, 205, t.bpLv2Line, white, black);
    p.DrawText(360, 230, t.rarityLine, white, black);
    p.DrawText(150, 260, t.abilityLine, white, black);
    // The four description lines fall at y 285, 310, 335 and 360.
    for (int i = 0; i < 4; ++i)
        p.DrawText(170, 285 + 25 * i, t.descriptionLines[i], white, black);
    drawMsg(g, p, 190, 400, Msg("panel:trigger", "発動条件："), white, black);
    p.DrawText(290, 400, t.sixthLine, white, black);
    drawFrames(g, p);
}

void drawItemPanel(Game& g, Platform& p) {
    const PanelTexts& t = g.panel.texts;
    const Color white = g.colours.white, black = g.colours.black;
    p.DrawText(360, 80, t.numberLine, white, black);
    p.DrawText(360, 105, t.nameLine, white, black);
    p.DrawText(360, 130, t.kindLine, white, black);
    // Only three description lines are shown as a description; the fourth is the target, beside
    // its label at y 350, with the sixth line under it at y 375.
    p.DrawText(170, 260, t.descriptionLines[0], white, black);
    p.DrawText(189, 285, t.descriptionLines[1], white, black);
    p.DrawText(189, 310, t.descriptionLines[2], white, black);
    drawMsg(g, p, 170, 350, Msg("panel:target", "対象："), white, black);
    p.DrawText(230, 350, t.descriptionLines[3], white, black);
    p.DrawText(230, 375, t.sixthLine, white, black);
    drawFrames(g, p);
}

// The owner and the ability name stand centred by their own length; the description lines all start
// where the first one, centred, starts.
void drawAbilityBanner(Game& g, Platform& p) {
    const PanelState& panel = g.panel;
    const PanelTexts& t = panel.texts;
    const Color white = g.colours.white, black = g.colours.black;
    drawMsg(g, p, 340, 70, Msg("banner:title", "能力発動！"), white, black);
    // The x positions were measured once by showAbilityBanner, not every frame.
    p.DrawText(panel.ownerX, 120, t.ownerLine, white, black);
    p.DrawText(panel.abilityX, 330, t.abilityLine, white, black);
    for (int i = 0; i < 4; ++i)
        p.DrawText(panel.descriptionX, 360 + 25 * i, t.descriptionLines[i], white, black);
}

} // namespace

void showCardPanel(Game& g, Platform& p, const CharacterCard& card) {
    playEffect(p, "SE\\03");
    // The texts are filled before the picture loads, so after a failed load g.panel.texts still
    // holds this card's lines.
    setCharacterPanelTexts(g.panel.texts, card, g.texts, measureOf(p));
    char path[24];
    // Card number 7 gives "DATA\C07"; a three-digit number gives "DATA\C123", well within the 24
    // bytes.
    std::snprintf(path, sizeof path, "DATA\\C%02d", card.number);
    if (!showPanelPicture(g, p, path, 200, 60)) return;
    openOverlay(g, p, 100, kModalCardPanel);
}

void showItemPanel(Game& g, Platform& p, int number, bool loadPicture) {
    playEffect(p, "SE\\03");
    setItemPanelTexts(g.panel.texts, number, g.texts, measureOf(p));
    Sprite& picture = g.sprites.layer4[kPanelPictureSlot];
    if (loadPicture) {
        char path[24];
        std::snprintf(path, sizeof path, "DATA\\IC%02d", number);
        if (!showPanelPicture(g, p, path, 200, 60)) return;
    } else {
        // The scene already shows the item's face: the panel borrows that picture.
        if (number >= 1 && number <= kLayer3Slots) picture.image = g.sprites.layer3[number - 1].image;
        // With no path there is no load, so this call cannot fail and its result is not checked.
        showPanelPicture(g, p, nullptr, 200, 60);
    }
    openOverlay(g, p, 100, kModalItemPanel);
}

void showAbilityBanner(Game& g, Platform& p, int side, int number) {
    // Pauses 300 milliseconds before the sound and the picture.
    p.WaitMillis(300);
    playEffect(p, "SE\\16");
    char path[24];
    std::snprintf(path, sizeof path, "DATA\\CC%02d", number);
    if (!showPanelPicture(g, p, path, 324, 150)) return;
    // The font is set before the texts are measured, so the widths below are those of the font the
    // banner is drawn in.
    useOutlinedFont(g, p);
    PanelState& panel = g.panel;
    setAbilityBannerTexts(panel.texts, side, number, g.texts, measureOf(p));
    panel.ownerX = centredX(g, p, panel.texts.ownerLine);
    panel.abilityX = centredX(g, p, panel.texts.abilityLine);
    panel.descriptionX = centredBlockX(g, p, panel.texts.descriptionLines);
    Sprite& overlay = g.sprites.layer4[kPanelOverlaySlot];
    // The overlay's image is swapped for the ability background; closePanel puts the dim image
    // back.
    overlay.image = g.battle.abilityBackImage;
    overlay.srcY = side == 1 ? 480 : 0; // the COM's frame is the lower half of the background
    openOverlay(g, p, 1, kModalAbilityBanner);
}

void closePanel(Game& g, Platform& p, bool release) {
    // Read before modalState is cleared below; the banner closes without a sound.
    const bool banner = g.shell.modalState == kModalAbilityBanner;
    if (!banner) playEffect(p, "SE\\21");
    Sprite& overlay = g.sprites.layer4[kPanelOverlaySlot];
    Sprite& picture = g.sprites.layer4[kPanelPictureSlot];
    overlay.state = 0;
    picture.state = 0;
    if (banner) {
        // The battle's dialogs use the overlay as their dim sheet again.
        overlay.image = g.battle.dimImage;
        overlay.srcY = 0;
    }
    if (release) {
        // After this the slot holds -1, the empty mark.
        p.DeleteHandle(picture.image);
        picture.image = -1;
    }
    // With modal state 0 nothing is drawn here and collectClickAreas lists the scene's own areas
    // again.
    g.shell.modalState = 0;
}

void drawCardPanelTexts(Game& g, Platform& p) {
    switch (g.shell.modalState) {
    case kModalCardPanel:
        drawCharacterPanel(g, p);
        break;
    case kModalItemPanel:
        drawItemPanel(g, p);
        break;
    case kModalAbilityBanner:
        drawAbilityBanner(g, p);
        break;
    // Modal state 0 and any other state draw nothing.
    default:
        break;
    }
}

void drawPanelHint(Game& g, Platform& p) {
    drawMsg(g, p, 480, 40, Msg("panel:hint:close", "右クリック：閉じる"), g.colours.yellow, g.colours.black);
}

} // namespace lcq
