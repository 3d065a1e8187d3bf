// Scene 8: the tournament bracket. It shows the entrants' portraits, the bracket lines with the
// winners' paths in red, and one button: the next match, leaving after a defeat, or the victory. The
// next match starts with the versus animation: the player's and the opponent's portraits fly up and
// clash, the screen flashes white, and the deck choice follows.
#include "engine/assets.h"
#include "engine/click_areas.h"
#include "engine/game_texts.h"
#include "engine/save_startup.h"
#include "engine/scene_machine.h"
#include "engine/sprite.h"
#include "match/match_screens.h"
#include "platform/platform.h"
#include "save/save_data.h"
#include "state/game.h"
#include "tournament/tournament_flow.h"

namespace lcq {

namespace {

enum BracketStep {
    kFirstFrame = 0,
    kButtonShown = 1,
    kFlyUp = 2, // both portraits rise to the middle of the screen
    kPause = 3,
    kBackOff = 4, // they draw back a little
    kClash = 5,   // and rush at each other
    kFlash = 6,
};

constexpr int kEntrantSlots = 8;
constexpr int kPortraitY = 385;
constexpr int kPortraitSize = 90;
constexpr int kPortraitsPerRow = 10;
// Slots stand 95 pixels apart, so one slot's x plus 95 is the next slot's x; the bracket lines
// below depend on this spacing.
constexpr int kEightEntrantX[kEntrantSlots] = {6, 101, 196, 291, 387, 482, 577, 672};
// With four entrants, slots 0..3 move to the middle four positions of the eight-entrant row.
constexpr int kFourEntrantX[4] = {196, 291, 387, 482};
// Where the two portraits meet: x of the player's and of the opponent's.
constexpr int kVersusPlayerX = 196;
constexpr int kVersusOpponentX = 482;

// Indexed by tournament kind; tournamentName guards the index.
constexpr Msg kTournamentNames[kTournamentKindCount] = {
    Msg("tournament:name:0", "定例大会"),         // 0
    Msg("tournament:name:1", "初級トーナメント"), // 1
    Msg("tournament:name:2", "中級トーナメント"), // 2
    Msg("tournament:name:3", "上級トーナメント"), // 3
    Msg("tournament:name:4", "全国大会・予選"),   // 4
    Msg("tournament:name:5", "全国大会・決勝"),   // 5
};

Sprite& button(Game& g) {
    return g.sprites.layer4[kBracketButtonSlot];
}

Sprite& flash(Game& g) {
    return g.sprites.layer4[kFlashSlot];
}

int entrants(const Game& g) {
    return entrantCount(g.tournament.tournamentKind);
}

// The portrait sheet's cell of an entrant: the player is cell 0, an opponent the cell of its number.
void showCell(Sprite& s, int code) {
    // For example, code 23 gives source x 270 and source y 180; cellOf turns that back into 3 + 2
    // × 10 = 23.
    s.srcX = (code % kPortraitsPerRow) * kPortraitSize;
    s.srcY = (code / kPortraitsPerRow) * kPortraitSize;
}

int cellOf(const Sprite& s) {
    return s.srcX / kPortraitSize + (s.srcY / kPortraitSize) * kPortraitsPerRow;
}

void layOutPortraits(Game& g) {
    auto& l1 = g.sprites.layer1;
    const bool four = entrants(g) == 4;
    // Ten sprites, eight entrants plus the two versus portraits (slots 8 and 9), all share slot
    // 0's sheet. So slot 0 must be loaded before this runs. layOutSprite leaves each sprite at
    // cell 0.
    for (int k = 0; k < kEntrantSlots + 2; ++k) {
        l1[k].image = l1[0].image;
        const int x = k < kEntrantSlots ? kEightEntrantX[k] : 0;
        layOutSprite(l1[k], x, kPortraitY, kPortraitSize, kPortraitSize, 0, 0, 1);
    }
    // Slot 0 keeps cell 0, the player; slots 1..7 show opponents[0..6].
    for (int k = 1; k < kEntrantSlots; ++k)
        showCell(l1[k], g.tournament.opponents[k - 1]);
    if (four) {
        for (int k = 0; k < 4; ++k)
            l1[k].x = kFourEntrantX[k];
        for (int k = 4; k < kEntrantSlots; ++k)
            l1[k].state = 0;
    }
    // The versus portraits stay hidden until startVersus places them.
    l1[kVersusPlayerSlot].state = 0;
    l1[kVersusOpponentSlot].state = 0;
}

// The button's face: leave after a defeat, the victory once the tournament is won (standing where the
// champion's line ends), otherwise the next match.
void layOutButton(Game& g) {
    Sprite& b = button(g);
    const int round = g.tournament.roundCounter;
    const int won = winningRound(g.tournament.tournamentKind);
    // Laid out with state 180 and the next-match face; the two cases below change only the face
    // and position.
    layOutSprite(b, 560, 6, 200, 60, 0, kFaceNextMatch, 180);
    // Round 0 shows the leave face after a defeat.
    if (round == 0) {
        b.srcY = kFaceLeave;
    } else if (round == won) {
        b.srcY = kFaceVictory;
        b.x = 284;
        if (won == 3) b.y = 106;
    }
}

// --- The bracket's lines ---

struct Line {
    int x1, y1, x2, y2;
};

int slotX(const Game& g, int k) {
    return g.sprites.layer1[k].x;
}

int matchResult(const Game& g, int match) {
    return g.tournament.matchResults[match - 1];
}

// Every line is a filled box 4 pixels thick, so x1..x2 and y1..y2 are the box's edges.
void drawLine(Platform& p, const Line& l, Color colour) {
    p.DrawBox(l.x1, l.y1, l.x2, l.y2, colour, true);
}

Line stub(const Game& g, int k) {
    // A vertical stub rises from the centre of portrait k (x + 43..47) up to the first horizontal
    // bar at y 285.
    return {slotX(g, k) + 43, 285, slotX(g, k) + 47, 380};
}

Line pairPost(const Game& g, int k) {
    // The post over a first-round pair sits at x + 90..94 of its left slot. With slot 0 at x 6
    // that is 96..100, midway between the two stubs at 49 and 144.
    return {slotX(g, k) + 90, 185, slotX(g, k) + 94, 285};
}

Line thirdLevelPost(const Game& g, int k) {
    // The post over two pairs. For slot 0 at x 6 it is 191..195, midway between the pair posts at
    // 96 and 286.
    return {slotX(g, k) + 185, 85, slotX(g, k) + 189, 185};
}

Line championPost(const Game& g) {
    const int x0 = slotX(g, 0);
    // With eight entrants the champion post sits at 382..386, midway between the third-level posts
    // at 191 and 572. With four entrants it is 381..385, over the pair posts at 286 and 477.
    if (entrants(g) == 8) return {x0 + 376, 66, x0 + 380, 85};
    return {x0 + 185, 166, x0 + 189, 185};
}

void drawWhiteLines(Game& g, Platform& p) {
    const Color white = g.colours.white;
    const int n = entrants(g);
    for (int k = 0; k < n; ++k)
        drawLine(p, stub(g, k), white);
    for (int j = 0; j < n / 2; ++j)
        drawLine(p, {slotX(g, 2 * j) + 47, 285, slotX(g, 2 * j + 1) + 43, 289}, white);
    for (int j = 0; j < n / 2; ++j)
        drawLine(p, pairPost(g, 2 * j), white);
    // Joins the pair posts over slots 0 and 2; with four entrants this bar reaches the champion
    // post.
    drawLine(p, {slotX(g, 0) + 94, 185, slotX(g, 2) + 90, 189}, white);
    if (n == 8) {
        drawLine(p, {slotX(g, 4) + 94, 185, slotX(g, 6) + 90, 189}, white);
        drawLine(p, thirdLevelPost(g, 0), white);
        drawLine(p, thirdLevelPost(g, 4), white);
        // The right end is slot 5 + 90. Because slots are 95 apart, that is also slot 4 + 185: 482
        // + 90 = 387 + 185 = 572, the right third-level post.
        drawLine(p, {slotX(g, 0) + 189, 85, slotX(g, 5) + 90, 89}, white);
    }
    drawLine(p, championPost(g), white);
}

// The winners' paths, match by match, drawn in red over the white lines.
void drawRedLines(Game& g, Platform& p) {
    const Color red = g.colours.red;
    for (int j = 0; j < 4; ++j) {
        const int left = 2 * j, right = 2 * j + 1;
        // A result of 1 means the left entrant won and 2 the right; any other value leaves the
        // match white.
        if (matchResult(g, j + 1) == 1) {
            drawLine(p, stub(g, left), red);
            drawLine(p, {slotX(g, left) + 47, 285, slotX(g, left) + 94, 289}, red);
        } else if (matchResult(g, j + 1) == 2) {
            drawLine(p, stub(g, right), red);
            // Starting at slot x - 5 makes the red bar begin at the pair post. For slot 1 that is
            // 101 - 5 = 96.
            drawLine(p, {slotX(g, right) - 5, 285, slotX(g, right) + 43, 289}, red);
        }
    }
    // Matches 5 and 6 join the pairs at slots 0/2 and 4/6.
    for (int m = 0; m < 2; ++m) {
        const int left = 4 * m, right = 4 * m + 2;
        if (matchResult(g, 5 + m) == 1) {
            drawLine(p, pairPost(g, left), red);
            drawLine(p, {slotX(g, left) + 94, 185, slotX(g, left + 1) + 94, 189}, red);
        } else if (matchResult(g, 5 + m) == 2) {
            drawLine(p, pairPost(g, right), red);
            drawLine(p, {slotX(g, right) - 5, 185, slotX(g, right) + 90, 189}, red);
        }
    }
    if (entrants(g) == 8) {
        if (matchResult(g, 7) == 1) {
            drawLine(p, thirdLevelPost(g, 0), red);
            // 386 and 382 are the champion post's edges only when slot 0 stands at x 6, which is
            // the eight-entrant layout.
            drawLine(p, {slotX(g, 0) + 189, 85, 386, 89}, red);
        } else if (matchResult(g, 7) == 2) {
            drawLine(p, thirdLevelPost(g, 4), red);
            drawLine(p, {382, 85, slotX(g, 5) + 90, 89}, red);
        }
        if (matchResult(g, 7) != 0) drawLine(p, championPost(g), red);
    } else if (matchResult(g, 5) != 0 || matchResult(g, 6) != 0) {
        drawLine(p, championPost(g), red);
    }
}

// --- The next match ---

// The player's and the opponent's portraits leave the bracket for the versus animation.
void startVersus(Game& g, Platform& p) {
    playEffect(p, "SE\\24");
    auto& l1 = g.sprites.layer1;
    const int position = nextOpponentPosition(g.tournament);
    Sprite& player = l1[kVersusPlayerSlot];
    Sprite& opponent = l1[kVersusOpponentSlot];
    // Both portraits start in the bracket row at slot 0's y. The opponent takes the x and the cell
    // of its bracket slot.
    layOutSprite(player, l1[0].x, l1[0].y, kPortraitSize, kPortraitSize, l1[0].srcX, l1[0].srcY, 1);
    layOutSprite(opponent, l1[position].x, l1[0].y, kPortraitSize, kPortraitSize, l1[position].srcX,
                 l1[position].srcY, 1);
    // cellOf turns the opponent's sheet cell back into its number (see showCell).
    g.match.opponentCode = cellOf(opponent);
    // The rise below takes 12 frames, from y 385 to 205 at 15 a frame, so each side moves a
    // twelfth of its gap per frame. For example, from x 6 the step is (196 - 6) / 12 = 15; integer
    // division leaves it at 186, and the snap at the top puts it on 196.
    g.match.versusSpeedPlayer = (kVersusPlayerX - player.x) / 12;
    g.match.versusSpeedOpponent = (kVersusOpponentX - opponent.x) / 12;
    for (int k = 0; k < kEntrantSlots; ++k)
        l1[k].state = 0;
    button(g).state = 0;
    // From kFlyUp on, drawBracketTexts draws nothing and clicks and hover are ignored.
    g.shell.sceneStep = kFlyUp;
}

// One frame of the versus animation.
void stepVersus(Game& g, Platform& p) {
    int& step = g.shell.sceneStep;
    Sprite& player = g.sprites.layer1[kVersusPlayerSlot];
    Sprite& opponent = g.sprites.layer1[kVersusOpponentSlot];
    switch (step) {
    case kFlyUp:
        player.x += g.match.versusSpeedPlayer;
        opponent.x += g.match.versusSpeedOpponent;
        player.y -= 15;
        opponent.y -= 15;
        if (player.y <= 205) {
            player.x = kVersusPlayerX;
            opponent.x = kVersusOpponentX;
            step = kPause;
        }
        break;
    case kPause:
        // Blocks the frame for half a second.
        p.WaitMillis(500);
        step = kBackOff;
        break;
    case kBackOff:
        player.x -= 1;
        opponent.x += 1;
        // One pixel a frame: from 196 down to 180 takes 16 frames.
        if (player.x <= 180) step = kClash;
        break;
    case kClash:
        player.x += 30;
        opponent.x -= 30;
        // 30 pixels a frame: 180, 210, 240, 270, 300, so the clash lands on the fourth frame.
        if (player.x >= 300) {
            playEffect(p, "SE\\20");
            // The white sheet starts fully shown, and kFlash fades it until stepFadeOut reports it
            // done.
            flash(g).state = 256;
            step = kFlash;
        }
        break;
    case kFlash:
        if (stepFadeOut(flash(g), 15)) {
            p.WaitMillis(1500);
            changeScene(g, p, kSceneDeckChoice);
        }
        break;
    default:
        break;
    }
}

} // namespace

Msg tournamentName(int kind) {
    // An unknown kind shows the first tournament's name.
    return isTournamentKind(kind) ? kTournamentNames[kind] : kTournamentNames[0];
}

void enterBracket(Game& g, Platform& p) {
    loadBracketMusic(g, p);
    // The tournament must be loaded before layOutPortraits and layOutButton, which read its kind,
    // opponents and round.
    loadTournament(saveFolder(), g.tournament);
    useOutlinedFont(g, p);
    // Each failed load returns at once, leaving the sprites after it unset.
    if (!loadBackdrop(g, p, "DATA\\bg15")) return;
    if (!loadSprite(g, p, g.sprites.layer1[0], "DATA\\sys22")) return;
    layOutPortraits(g);
    if (!loadSprite(g, p, button(g), "DATA\\sys19")) return;
    layOutButton(g);
    if (!loadSprite(g, p, flash(g), "DATA\\bgw")) return;
    layOutSprite(flash(g), 0, 0, 768, 480, 0, 0, 0);
}

void hoverBracket(Game& g, Platform&) {
    if (g.shell.sceneStep == kButtonShown) highlightOnHover(g, button(g), 180);
}

void updateBracket(Game& g, Platform& p) {
    int& step = g.shell.sceneStep;
    // The first frame only advances the step, so hovering starts on the second frame.
    if (step == kFirstFrame)
        step = kButtonShown;
    else if (step == kButtonShown)
        hoverBracket(g, p);
    else
        stepVersus(g, p);
}

// The name and the lines stand while the button is on screen; the animation runs over the bare hall.
void drawBracketTexts(Game& g, Platform& p) {
    if (g.shell.sceneStep >= kFlyUp) return;
    drawMsg(g, p, 5, 5, tournamentName(g.tournament.tournamentKind), g.colours.white, g.colours.black);
    drawWhiteLines(g, p);
    drawRedLines(g, p);
}

void onBracketLeftClick(Game& g, Platform& p) {
    // Acts only while the button's state is 1, not its laid-out 180. The face chosen by
    // layOutButton is read back from srcY.
    if (g.shell.sceneStep != kButtonShown || button(g).state != 1) return;
    switch (button(g).srcY) {
    case kFaceLeave:
        musicControl(g, p, kMusicRelease);
        playEffect(p, "SE\\01");
        g.frontEnd.returnToShop = 1;
        changeScene(g, p, kSceneEndScreen);
        break;
    case kFaceVictory:
        musicControl(g, p, kMusicRelease);
        g.shopVisitor = 1;
        changeScene(g, p, kSceneVictory);
        break;
    case kFaceNextMatch:
        startVersus(g, p);
        break;
    default:
        break;
    }
}

void listBracketClickAreas(const Game& g, ClickAreas& out) {
    // No clickable area once the versus animation has started.
    if (g.shell.sceneStep == kButtonShown) out.add(g.sprites.layer4[kBracketButtonSlot]);
}

} // namespace lcq
