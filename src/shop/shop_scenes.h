#pragma once
// The card shop's screens, as the scene table calls them: the first visit (20), the hub (30), the
// special packs (31), the single cards (34), the series choice (35), the capsule machine (36), the
// learning stamp card (37) and the member's card (39).

namespace lcq {

class ClickAreas;
class Platform;
struct Game;

// First visit: the shop manager registers a new player.
void enterFirstVisit(Game& g, Platform& p);
void updateFirstVisit(Game& g, Platform& p);
void hoverFirstVisit(Game& g, Platform& p);
void drawFirstVisitTexts(Game& g, Platform& p);
void onFirstVisitLeftClick(Game& g, Platform& p);

// The hub: hot spots, the shop manager's menu, the practice offer, the visitor, the exit and the
// tournament entry at the counter.
void enterShopHub(Game& g, Platform& p);
void updateShopHub(Game& g, Platform& p);
void hoverShopHub(Game& g, Platform& p);
void drawShopHubTexts(Game& g, Platform& p);
void onShopHubLeftClick(Game& g, Platform& p);
void onShopHubRightClick(Game& g, Platform& p);

void enterSpecialPacks(Game& g, Platform& p);
void updateSpecialPacks(Game& g, Platform& p);
void hoverSpecialPacks(Game& g, Platform& p);
void drawSpecialPacksTexts(Game& g, Platform& p);
void onSpecialPacksLeftClick(Game& g, Platform& p);
void onSpecialPacksRightClick(Game& g, Platform& p);

void enterSingleCards(Game& g, Platform& p);
void hoverSingleCards(Game& g, Platform& p);
void drawSingleCardsTexts(Game& g, Platform& p);
void onSingleCardsLeftClick(Game& g, Platform& p);
void onSingleCardsRightClick(Game& g, Platform& p);

void enterSeriesChoice(Game& g, Platform& p);
void updateSeriesChoice(Game& g, Platform& p);
void hoverSeriesChoice(Game& g, Platform& p);
void drawSeriesChoiceTexts(Game& g, Platform& p);
void onSeriesChoiceLeftClick(Game& g, Platform& p);
void onSeriesChoiceRightClick(Game& g, Platform& p);

// The capsule machine turns for the series chosen last (g.shop.capsuleSeries).
void enterCapsuleMachine(Game& g, Platform& p);
void updateCapsuleMachine(Game& g, Platform& p);
void hoverCapsuleMachine(Game& g, Platform& p);
void drawCapsuleMachineTexts(Game& g, Platform& p);
void onCapsuleMachineLeftClick(Game& g, Platform& p);
void onCapsuleMachineRightClick(Game& g, Platform& p);

void enterStampCard(Game& g, Platform& p);
void updateStampCard(Game& g, Platform& p);
void hoverStampCard(Game& g, Platform& p);
void drawStampCardTexts(Game& g, Platform& p);
void onStampCardRightClick(Game& g, Platform& p);

void enterMembersCard(Game& g, Platform& p);
void updateMembersCard(Game& g, Platform& p);
void drawMembersCardTexts(Game& g, Platform& p);
void onMembersCardRightClick(Game& g, Platform& p);

// The clickable things of each screen (the stamp card and the member's card have none: a right click
// anywhere leaves them).
void listFirstVisitClickAreas(const Game& g, ClickAreas& out);
void listShopHubClickAreas(const Game& g, ClickAreas& out);
void listSpecialPacksClickAreas(const Game& g, ClickAreas& out);
void listSingleCardsClickAreas(const Game& g, ClickAreas& out);
void listSeriesChoiceClickAreas(const Game& g, ClickAreas& out);
void listCapsuleMachineClickAreas(const Game& g, ClickAreas& out);

} // namespace lcq
