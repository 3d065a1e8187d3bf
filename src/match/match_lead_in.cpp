#include "engine/scene_machine.h"
#include "match/match_screens.h"
#include "state/game.h"

namespace lcq {

// Scene 2 passes to scene 3 without an entry: the shop's last faded frame stays one frame more.
void updateMatchLeadIn(Game& g, Platform&) {
    g.shell.currentScene = kSceneMatchLeadIn2;
}

void updateMatchLeadInEnd(Game& g, Platform& p) {
    changeScene(g, p, kSceneDeckChoice);
}

} // namespace lcq
