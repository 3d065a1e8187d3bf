/*
 * Gathers the clickable rectangles of the current screen and passes them to the platform. A table
 * of per-scene lister functions is installed through useClickAreaTable. Each frame,
 * handOverClickAreas builds a fresh ClickAreas, runs every lister whose scene matches
 * g.shell.currentScene, and hands the resulting span over. ClickAreas holds at most 48 rectangles;
 * it silently drops further ones.
 */
#include "engine/click_areas.h"

#include "platform/platform.h"
#include "state/game.h"

namespace lcq {

namespace {

// Only a view is held; it stays empty until useClickAreaTable is called, and until then nothing is
// collected.
std::span<const SceneClickAreas> clickAreaTable;

} // namespace

void ClickAreas::add(int x, int y, int width, int height) {
    // A 49th rectangle, or one with zero or negative width or height, is dropped without notice.
    if (count_ == kCapacity || width <= 0 || height <= 0) return;
    areas_[std::size_t(count_++)] = ClickArea{x, y, width, height};
}

void ClickAreas::add(const Sprite& s, int inset) {
    // A sprite at x 100, width 80, with inset 5 gives x 105, width 70. A hidden sprite adds
    // nothing.
    if (s.state > 0) add(s.x + inset, s.y, s.width - 2 * inset, s.height);
}

void useClickAreaTable(std::span<const SceneClickAreas> table) {
    clickAreaTable = table;
}

// A help page or a card panel covers the screen and closes on a click anywhere.
void collectClickAreas(const Game& g, ClickAreas& out) {
    const int modal = g.shell.modalState;
    // The ability banner is not among these, so its scene's own areas stay listed under it.
    if (modal == -1 || modal == kModalCardPanel || modal == kModalItemPanel) return;
    for (const SceneClickAreas& s : clickAreaTable)
        if (s.scene == g.shell.currentScene && s.list) s.list(g, out);
}

void handOverClickAreas(const Game& g, Platform& p) {
    ClickAreas areas;
    collectClickAreas(g, areas);
    p.SetClickAreas(areas.areas());
}

} // namespace lcq
