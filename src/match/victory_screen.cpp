// Scene 9: the tournament is won. The fanfare sounds over the hall while the ten cards of the
// winning deck bob in turn; a click fades the screen out to the shop, or to the end screen once every
// tournament has been won.
#include "cards/cp932.h"
#include "engine/assets.h"
#include "engine/game_texts.h"
#include "engine/save_startup.h"
#include "engine/scene_machine.h"
#include "engine/sprite.h"
#include "match/deck_preview.h"
#include "match/match_screens.h"
#include "platform/platform.h"
#include "save/playable_deck.h"
#include "save/save_data.h"
#include "state/game.h"

namespace lcq {

namespace {

enum VictoryStep { kStart = 0, kFanfare = 1, kWaitForClick = 2, kClosing = 3 };

constexpr int kAllTournamentsWon = 6; // tournamentLevel
constexpr int kBobPeriod = 26;        // frames of one round of the cards' bobbing

Sprite& sheet(Game& g) {
    return g.sprites.layer4[kFlashSlot];
}

// The cards stand in two rows of five; every other card rises 4 pixels, then the others 5.
void bobCards(Game& g) {
    int& counter = g.shell.sceneCounter;
    counter = (counter + 1) % kBobPeriod;
    static constexpr int kFirstGroup[] = {0, 2, 4, 5, 7, 9};
    static constexpr int kSecondGroup[] = {1, 3, 6, 8};
    auto& cards = g.sprites.layer3;
    if (counter == 10 || counter == 15) {
        for (int k : kFirstGroup)
            cards[k].y += counter == 10 ? -4 : 4;
    } else if (counter == 20 || counter == 25) {
        for (int k : kSecondGroup)
            cards[k].y += counter == 20 ? -5 : 5;
    }
}

// The deck the tournament was won with, as the deck choice took it (or, after a restart, its file).
DeckCards winningDeck(const Game& g) {
    if (isPlayableDeck(g.match.deck)) return g.match.deck;
    DeckCards deck{};
    loadDeck(saveFolder(), g.match.chosenDeck, deck);
    return deck;
}

void drawCentred(Game& g, Platform& p, int y, const Msg& m, Color colour) {
    const std::string_view text = g.texts(m);
    p.DrawText(centredX(g, p, text), y, text, colour, g.colours.black);
}

} // namespace

void enterVictory(Game& g, Platform& p) {
    useOutlinedFont(g, p);
    loadTournament(saveFolder(), g.tournament);
    if (!loadBackdrop(g, p, "DATA\\bg15")) return;
    const DeckCards deck = winningDeck(g);
    if (isPlayableDeck(deck) && !showDeckPreview(g, p, g.sprites.layer3.data(), deck, 1)) return;
    if (!loadSprite(g, p, sheet(g), "DATA\\bgw")) return;
    layOutSprite(sheet(g), 0, 0, 768, 480, 0, 0, 0);
}

void updateVictory(Game& g, Platform& p) {
    int& step = g.shell.sceneStep;
    bobCards(g);
    switch (step) {
    case kStart:
        sheet(g).state = 0;
        step = kFanfare;
        break;
    case kFanfare:
        playEffect(p, "SE\\40");
        p.WaitMillis(1000);
        g.shell.sceneCounter = 0;
        step = kWaitForClick;
        break;
    case kClosing:
        if (stepFadeOut(sheet(g), 5))
            changeScene(g, p,
                        g.profile.tournamentLevel == kAllTournamentsWon ? kSceneEndScreen : kSceneShopHub);
        break;
    default:
        break;
    }
}

// The tournament's name on the hall's plate, as on the bracket, and the congratulation under the cards.
void drawVictoryTexts(Game& g, Platform& p) {
    if (g.shell.sceneStep == kClosing) return;
    drawMsg(g, p, 5, 5, tournamentName(g.tournament.tournamentKind), g.colours.white, g.colours.black);
    drawCentred(g, p, 428, Msg("victory:congratulations", "優勝おめでとうございます！"), g.colours.yellow);
}

void onVictoryLeftClick(Game& g, Platform&) {
    if (g.shell.sceneStep != kWaitForClick) return;
    sheet(g).state = 256;
    g.shell.sceneStep = kClosing;
}

} // namespace lcq
