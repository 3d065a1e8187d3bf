#pragma once
// The battle's help pages, which F1 opens over the screen.

namespace lcq {

class Platform;
struct Game;

// Shows battle help page n (1..5) in layer4 slot 20 over the screen; clicks then close it.
void openHelpPage(Game& g, Platform& p, int n);
void closeHelpPage(Game& g, Platform& p);

} // namespace lcq
