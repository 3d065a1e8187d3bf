#include "engine/save_action.h"
#include "engine/game_texts.h"

#include "engine/assets.h"
#include "platform/platform.h"
#include "state/game.h"

namespace lcq {

namespace {
// A dark band across the top of the screen, over the screen's title line and clear of the buttons
// and dialogs below it; the text starts where 22 full-width characters of 19 pixels stand centred (the
// refusal's 22 exactly, the full disk's 23 half a character to the right, as it has always stood).
constexpr int kBandTop = 6, kBandBottom = 50;
constexpr int kTextX = (768 - 22 * 19) / 2, kTextY = 18; // centred in Japanese
} // namespace

SaveAction::SaveAction(const Game& g)
    : profile_(g.profile), deckLeaders_(g.deckLeaders), tournament_(g.tournament),
      drawnCard_(g.shop.drawnCard), rareFlag_(g.shop.rareFlag) {}

bool SaveAction::finish(Game& g, Platform& p) {
    if (transaction_.commit()) return true;
    g.profile = profile_;
    g.deckLeaders = deckLeaders_;
    g.tournament = tournament_;
    g.shop.drawnCard = drawnCard_;
    g.shop.rareFlag = rareFlag_;
    tellSaveFailed(g, p);
    return false;
}

void tellSaveFailed(Game& g, Platform& p) {
    playEffect(p, "SE\\43");
    g.saveFailedNotice = kSaveFailedNoticeFrames;
    g.saveRefused = lastSaveProblem() == SaveProblem::kRefused ? 1 : 0;
}

void drawSaveFailedNotice(Game& g, Platform& p) {
    if (g.saveFailedNotice <= 0) return;
    g.saveFailedNotice -= 1;
    p.DrawBox(0, kBandTop, 767, kBandBottom, g.colours.black, true);
    p.DrawBox(0, kBandTop, 767, kBandBottom, g.colours.white, false);
    p.SetFontType(1);
    drawMsg(g, p, kTextX, kTextY, g.saveRefused ? kSaveRefusedMsg : kSaveFailedMsg, g.colours.white,
            g.colours.black);
    p.SetFontType(g.shell.outlinedFont);
}

} // namespace lcq
