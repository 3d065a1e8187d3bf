// Scene 5: the stage of a free match. Six thumbnails are shown, but only the first row is open; a
// tournament match is always fought on the arena and passes straight on.
#include "engine/assets.h"
#include "engine/click_areas.h"
#include "engine/game_texts.h"
#include "engine/scene_machine.h"
#include "engine/sprite.h"
#include "match/match_screens.h"
#include "platform/platform.h"
#include "state/game.h"

#include <cstdio>

namespace lcq {

namespace {

enum StageChoiceStep { kStageChoosing = 0, kStageChosen = 1, kToBattle = 2 };

constexpr int kTournamentStage = 2;

Sprite& cover(Game& g) {
    return g.sprites.layer4[kStageCoverSlot];
}

} // namespace

void enterStageChoice(Game& g, Platform& p) {
    useOutlinedFont(g, p);
    if (!loadBackdrop(g, p, "DATA\\bg05")) return;
    for (int k = 0; k < kStageThumbnails; ++k) {
        char path[24];
        std::snprintf(path, sizeof path, "DATA\\stg%ds", k);
        Sprite& thumbnail = g.sprites.layer1[k];
        if (!loadSprite(g, p, thumbnail, path)) return;
        layOutSprite(thumbnail, 48 + 240 * (k % 3), k < 3 ? 100 : 280, 192, 120, 0, 0, 100);
    }
    if (!loadSprite(g, p, cover(g), "DATA\\bg99")) return;
    layOutSprite(cover(g), 0, 0, 768, 480, 0, 0, 0);
}

// A tournament match is fought on its own stage: the choice is never shown.
void hoverStageChoice(Game& g, Platform&) {
    if (g.shell.sceneStep != kStageChoosing || g.shell.battleMode == 10) return;
    for (int k = 0; k < kStageThumbnails; ++k)
        highlightOnHover(g, g.sprites.layer1[k], 100);
}

void updateStageChoice(Game& g, Platform& p) {
    int& step = g.shell.sceneStep;
    if (step == kStageChoosing) {
        if (g.shell.battleMode == 10) {
            cover(g).state = 1;
            g.shell.stageIndex = kTournamentStage;
            step = kToBattle;
            return;
        }
        hoverStageChoice(g, p);
    } else if (step == kStageChosen) {
        step = kToBattle;
    } else if (step == kToBattle) {
        p.WaitMillis(500);
        changeScene(g, p, kSceneBattle);
    }
}

void drawStageChoiceTexts(Game& g, Platform& p) {
    if (g.shell.sceneStep == kStageChoosing)
        drawMsg(g, p, 280, 20, Msg("match:stage:choose", "ステージを選んで下さい"), g.colours.white,
                g.colours.black);
}

// The second row lights up under the mouse but is not open yet: only stages 0..2 can be chosen.
void onStageChoiceLeftClick(Game& g, Platform& p) {
    if (g.shell.sceneStep != kStageChoosing) return;
    for (int k = 0; k < kStagesOpen; ++k) {
        if (g.sprites.layer1[k].state != 1) continue;
        musicControl(g, p, kMusicRelease);
        playEffect(p, "SE\\02");
        cover(g).state = 1;
        g.shell.sceneStep = kStageChosen;
        g.shell.stageIndex = k;
        return;
    }
}

// The open stages.
void listStageChoiceClickAreas(const Game& g, ClickAreas& out) {
    if (g.shell.sceneStep != kStageChoosing) return;
    for (int k = 0; k < kStagesOpen; ++k)
        out.add(g.sprites.layer1[k]);
}

} // namespace lcq
