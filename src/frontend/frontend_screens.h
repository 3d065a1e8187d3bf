#pragma once
// The screens outside the shop and the battle: title, options, manual, end screen, and the help page
// overlay the battle opens over itself.

namespace lcq {

class ClickAreas;
class Platform;
struct Game;

inline constexpr int kTitleMenuBarSlot = 0; // layer4
inline constexpr int kManualCursorSlot = 5; // layer4
inline constexpr int kManualPageSlot = 10;  // layer4
inline constexpr int kManualPages = 19;

// Scene entries: the title (scene 0's entry), the manual, the options and the end screen.
void enterTitle(Game& g, Platform& p);
void enterManual(Game& g, Platform& p);
void enterOptions(Game& g, Platform& p);
void enterEndScreen(Game& g, Platform& p);

void hoverTitle(Game& g, Platform& p);
void drawTitleTexts(Game& g, Platform& p);
void onTitleLeftClick(Game& g, Platform& p);

void updateOptions(Game& g, Platform& p);
void drawOptionsTexts(Game& g, Platform& p);
void onOptionsLeftClick(Game& g, Platform& p);
void onOptionsRightClick(Game& g, Platform& p);

void hoverManual(Game& g, Platform& p);
void drawManualTexts(Game& g, Platform& p);
void onManualLeftClick(Game& g, Platform& p);
void onManualRightClick(Game& g, Platform& p);

void updateEndScreen(Game& g, Platform& p);
void onEndScreenLeftClick(Game& g, Platform& p);

// The clickable things of each screen (the end screen waits for a click anywhere).
void listTitleClickAreas(const Game& g, ClickAreas& out);
void listOptionsClickAreas(const Game& g, ClickAreas& out);
void listManualClickAreas(const Game& g, ClickAreas& out);

} // namespace lcq
