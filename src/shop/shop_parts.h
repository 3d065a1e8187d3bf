#pragma once
// The pieces the shop's screens share: the points panel, the fade sheet, the yes/no buttons, the
// card panel's sheets, the shop interior and the hover rule of ordinary buttons.
#include <string_view>

namespace lcq {

class ClickAreas;
class Platform;
struct Game;
struct Sprite;

// With the hints on, the shop's screens without a back button say the way back at the bottom right.
inline constexpr int kBackHintX = 600, kBackHintY = 457;

// layer3: the points panel; layer4: the yes/no buttons of the shop's questions.
inline constexpr int kPointsPanelSlot = 10;
inline constexpr int kYesButtonSlot = 11;
inline constexpr int kNoButtonSlot = 12;

// The faces of the button sheet sys01, 60 pixels apart.
enum ButtonFace : int {
    kFaceYes = 0,
    kFaceNo = 60,
    kFaceDeckView = 120,
    kFaceConfirm = 180,
    kFaceBack = 240,
    kFaceBattle = 300,
    kFaceDecline = 360,
    kFaceLeave = 420,
};

// The points panel "SH99" of the given width at (0,0) in `panel`, the points counter in layer4
// slots 0..2, both showing the profile's values. False when a picture failed to load.
bool loadPointsDisplay(Game& g, Platform& p, Sprite& panel, int panelWidth);
// Shows the profile's points on the counter and its wp balance in the panel's text.
void refreshPointsDisplay(Game& g);
// The wp balance as "%3dp" beside the counter, black on the panel's light area.
void drawWpBalance(Game& g, Platform& p);

// The full-screen black sheet in layer4 slot 23, covering the screen (to be faded in).
bool loadFadeSheet(Game& g, Platform& p);
// That sheet, to fade it in or out.
Sprite& fadeSheet(Game& g);
// The dim sheet behind a card panel (layer4 slot 20), hidden until a panel opens.
bool loadPanelSheet(Game& g, Platform& p);

// The yes/no buttons (layer4 slots 11 and 12) at the given height, hidden.
bool loadYesNoButtons(Game& g, Platform& p, int y);
// Shows the two buttons with these faces, dimmed until hovered.
void showYesNoButtons(Game& g, int yesFace, int noFace);
void hideYesNoButtons(Game& g);
void hoverYesNoButtons(Game& g);
// The yes and no buttons while they are shown.
void listYesNoButtons(const Game& g, ClickAreas& out);
bool yesHovered(const Game& g);
bool noHovered(const Game& g);

// The shop interior of the reception and the hub: backdrop, the three wall pictures and the exit
// sign.
bool loadShopInterior(Game& g, Platform& p);

// A picture with its own picture loaded as the slot's, with position, size and state.
bool loadPlaced(Game& g, Platform& p, Sprite& slot, std::string_view path, int x, int y, int width,
                int height, int state);

// The plain font type (no edge), remembered so the outlined type is selected again when needed.
void usePlainFont(Game& g, Platform& p);

} // namespace lcq
