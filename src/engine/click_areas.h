#pragma once
// The clickable things of the screen as it stands: every place where a left or a right click does
// something in the current step (menu rows, buttons, cards, field slots, the shop's hot spots). Each
// frame the game hands them to the platform, where a pad takes the pointer from one to the next.
// Every screen lists its own in a table of screens, as it has its handlers; a screen that waits for a
// click anywhere lists nothing, and neither does an open help page or card panel.
#include "platform/platform.h"

#include <array>
#include <span>

namespace lcq {

class Platform;
struct Game;
struct Sprite;

class ClickAreas {
  public:
    static constexpr int kCapacity = 48;

    // A rectangle, strictly inside of which a click counts (the hover tests' rule).
    void add(int x, int y, int width, int height);
    // The inclusive box x1..x2, y1..y2 that some screens test.
    void addBox(int x1, int y1, int x2, int y2) { add(x1 - 1, y1 - 1, x2 - x1 + 2, y2 - y1 + 2); }
    // A shown sprite (state above 0); `inset` pixels less on the left and the right, where a screen
    // counts a card as hovered only away from its edges.
    void add(const Sprite& s, int inset = 0);
    std::span<const ClickArea> areas() const { return {areas_.data(), std::size_t(count_)}; }

  private:
    std::array<ClickArea, kCapacity> areas_{};
    int count_ = 0;
};

using ClickAreaLister = void (*)(const Game&, ClickAreas&);

struct SceneClickAreas {
    int scene;
    ClickAreaLister list;
};

// The table collectClickAreas runs from; it must outlive every call (the program's is constant).
void useClickAreaTable(std::span<const SceneClickAreas> table);
// The current screen's clickable things.
void collectClickAreas(const Game& g, ClickAreas& out);
// Collects them and hands them to the platform.
void handOverClickAreas(const Game& g, Platform& p);

} // namespace lcq
