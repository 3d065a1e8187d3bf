#include "match/battle_result.h"

#include "engine/assets.h"
#include "engine/click_areas.h"
#include "engine/game_texts.h"
#include "engine/save_action.h"
#include "engine/save_startup.h"
#include "engine/scene_machine.h"
#include "engine/sprite.h"
#include "save/save_data.h"
#include "state/game.h"
#include "tournament/tournament_flow.h"

#include <algorithm>

namespace lcq {

namespace {

constexpr int kMaxPoints = 999;
// The next-action menu: the bar's rows and the area where it follows the mouse.
constexpr int kMenuRow1 = 182, kMenuRow2 = 212, kMenuRow3 = 242;
constexpr int kMenuLeft = 279, kMenuRight = 489;
// A row answers the mouse over the 20 pixels from its top.
constexpr int kRowTop1 = 180, kRowTop2 = 210, kRowTop3 = 240, kRowHeight = 20;

Sprite& slot(Game& g, int k) {
    return g.sprites.layer4[k];
}

bool tournamentMatch(const Game& g) {
    return g.shell.battleMode == 10;
}

void showButton(Sprite& button, int x, int y, int srcY) {
    button.x = x;
    button.y = y;
    button.srcY = srcY;
    button.state = 100;
}

// The battle's result into the statistics (which also derive the COM's level and keep the profile).
void recordResult(Game& g, int learn) {
    const BattleResult& r = g.result.rating;
    recordBattle(saveFolder(), g.profile, r.won ? 1 : 2, r.rankIndex, r.pointsEarned, learn);
}

void earnPoints(Game& g, int points) {
    const int balance = std::clamp(g.profile.points + points, 0, kMaxPoints);
    if (balance == g.profile.points) return;
    g.profile.points = balance;
    storeProfile(g);
}

// The tournament record takes the match's result; true when the tournament is over.
bool advanceTournamentOver(Game& g, Platform& p, bool won) {
    advanceTournament(saveFolder(), p, won, g.tournament, g.profile);
    return isTournamentOver(g.tournament);
}

// Step 0's click: the battle is rated and the result window opens over the dimmed battle.
void rate(Game& g, Platform& p) {
    playEffect(p, "SE\\03");
    p.SetFontType(1);
    g.shell.outlinedFont = 1;
    g.result.rating = rateBattle(battleFigures(g));
    // Points the disk refuses are not earned: the result waits for another click.
    if (!runSaveAction(g, p, [&] { earnPoints(g, g.result.rating.pointsEarned); })) return;
    Sprite& letter = slot(g, kResultPictureSlot);
    if (!loadSprite(g, p, letter, "DATA\\sys06")) return;
    layOutSprite(letter, 410, 255, 57, 61, 57 * g.result.rating.rankIndex, 0, 1);
    slot(g, kResultDimSlot).state = 120;
    showButton(slot(g, kResultConfirmSlot), 284, 380, 0);
    g.shell.sceneStep = kResultWindow;
}

// Step 1's click on the button: a win asks whether the COM may learn the battle; a loss is recorded
// at once and ends on the menu, or on the bracket in a tournament.
void closeResultWindow(Game& g, Platform& p) {
    if (g.result.rating.won) {
        playEffect(p, "SE\\23");
        slot(g, kResultPictureSlot).state = 0;
        showButton(slot(g, kResultConfirmSlot), 134, 210, 0);
        showButton(slot(g, kResultCancelSlot), 434, 210, 60);
        g.shell.sceneStep = kResultLearnPrompt;
        return;
    }
    playEffect(p, "SE\\03");
    // A loss the disk refuses is not recorded: the result window stays for another click.
    if (!runSaveAction(g, p, [&] {
            recordResult(g, 0);
            if (tournamentMatch(g)) advanceTournamentOver(g, p, false);
        }))
        return;
    slot(g, kResultConfirmSlot).state = 0;
    if (tournamentMatch(g)) {
        changeScene(g, p, kSceneBracket);
        return;
    }
    g.shell.sceneStep = kResultMenuSetUp;
}

// The COM learns the battle: its stamp is kept first, then the win is recorded with the learn flag,
// so that a learned battle is never counted without its stamp, however the program ends; then a
// progress bar fills, and the stamp card shows the new stamp afterwards.
void learn(Game& g, Platform& p) {
    playEffect(p, "SE\\02");
    // A learned battle the disk refuses is neither stamped nor recorded: the question stays.
    if (!runSaveAction(g, p, [&] {
            g.result.newStamp = -1;
            if (g.profile.stampCount < kStampCardSize) {
                g.result.newStamp = std::max(g.profile.stampCount, 0);
                g.profile.stampCount = g.result.newStamp + 1;
                storeProfile(g);
            }
            recordResult(g, 1);
        }))
        return;
    slot(g, kResultConfirmSlot).state = 0;
    slot(g, kResultCancelSlot).state = 0;
    Sprite& window = slot(g, kResultCancelSlot);
    Sprite& bar = slot(g, kResultPictureSlot);
    if (!loadSprite(g, p, window, "DATA\\sys07")) return;
    layOutSprite(window, 206, 108, 356, 224, 0, 0, 1);
    if (!loadSprite(g, p, bar, "DATA\\sys08")) return;
    layOutSprite(bar, 334, 233, 1, 15, 0, 0, 1);
    g.shell.sceneStep = kResultLearning;
}

void decline(Game& g, Platform& p) {
    playEffect(p, "SE\\21");
    if (!runSaveAction(g, p, [&] { recordResult(g, 0); })) return;
    slot(g, kResultConfirmSlot).state = 0;
    slot(g, kResultCancelSlot).state = 0;
    g.shell.sceneStep = kResultMenuSetUp;
}

void growProgressBar(Game& g, Platform& p) {
    Sprite& bar = slot(g, kResultPictureSlot);
    bar.width += 1;
    if (bar.width < 100) return;
    playEffect(p, "SE\\37");
    showButton(slot(g, kResultConfirmSlot), 284, 345, 0);
    g.shell.sceneStep = kResultLearned;
}

void closeProgressWindow(Game& g, Platform& p) {
    playEffect(p, "SE\\03");
    slot(g, kResultCancelSlot).state = 0;
    slot(g, kResultPictureSlot).state = 0;
    releaseSlotPicture(g, p, slot(g, kResultCancelSlot));
    g.shell.sceneStep = g.result.newStamp >= 0 ? kResultStampLayout : kResultMenuSetUp;
}

// The stamp card with the stamps before the new one: full rows of eight, then the row being filled.
void layOutStampCard(Game& g, Platform& p) {
    Sprite& card = slot(g, kResultCancelSlot);
    if (!loadSprite(g, p, card, "DATA\\sys20")) return;
    layOutSprite(card, 134, 39, 500, 390, 0, 0, 1);
    auto& rows = g.sprites.layer5;
    releaseSlotPicture(g, p, rows[0]);
    if (!loadSprite(g, p, rows[0], "DATA\\sys18")) return;
    for (int row = 0; row < kStampRows; ++row) {
        rows[row].image = rows[0].image;
        layOutSprite(rows[row], 189, 93 + 50 * row, 46, 42, 0, 0, 0);
    }
    const int n = std::clamp(g.result.newStamp, 0, kStampCardSize - 1);
    for (int row = 0; row < n / 8; ++row) {
        rows[row].width = 391;
        rows[row].state = 100;
    }
    if (n % 8 > 0) {
        rows[n / 8].width = 50 * (n % 8) - 4;
        rows[n / 8].state = 100;
    }
    g.shell.sceneStep = kResultStamp;
}

// The new stamp, kept since the COM learned the battle, opens the next row or widens the current one.
void addStamp(Game& g, Platform& p) {
    p.WaitMillis(700);
    playEffect(p, "SE\\15");
    const int n = std::clamp(g.result.newStamp, 0, kStampCardSize - 1);
    Sprite& row = g.sprites.layer5[n / 8];
    if (n % 8 == 0) {
        row.state = 100;
        row.width = 46;
    } else {
        row.width += 50;
    }
    g.shell.sceneStep = kResultStampShown;
}

void closeStampCard(Game& g, Platform& p) {
    playEffect(p, "SE\\03");
    slot(g, kResultCancelSlot).state = 0;
    for (int row = 0; row < kStampRows; ++row)
        g.sprites.layer5[row].state = 0;
    g.shell.sceneStep = kResultMenuSetUp;
}

// The menu bar replaces the last picture; a won tournament match enters the result in the record.
// A tournament win the disk refuses is tried again once the notice has gone.
void setUpMenu(Game& g, Platform& p) {
    bool over = false;
    if (tournamentMatch(g)) {
        if (g.saveFailedNotice > 0) return;
        if (!runSaveAction(g, p, [&] { over = advanceTournamentOver(g, p, true); })) return;
    }
    Sprite& bar = slot(g, kResultPictureSlot);
    if (!loadSprite(g, p, bar, "DATA\\menu1")) return;
    layOutSprite(bar, 279, kMenuRow1, 210, 14, 0, 0, 80);
    slot(g, kResultConfirmSlot).state = 0;
    if (!tournamentMatch(g)) {
        g.shell.sceneStep = kResultFreeMenu;
        return;
    }
    if (over)
        changeScene(g, p, kSceneBracket);
    else
        g.shell.sceneStep = kResultTournamentMenu;
}

// The bar follows the mouse over the menu's rows; in the gaps it stays, outside the menu it dims.
void hoverMenu(Game& g, bool freeMatch) {
    Sprite& bar = slot(g, kResultPictureSlot);
    const int mx = g.shell.mouseX, my = g.shell.mouseY;
    if (!(kMenuLeft < mx && mx < kMenuRight && kRowTop1 <= my && my < 290)) {
        bar.state = 80;
        return;
    }
    bar.state = 1;
    if (my < kRowTop1 + kRowHeight)
        bar.y = kMenuRow1;
    else if (freeMatch && my >= kRowTop2 && my < kRowTop2 + kRowHeight)
        bar.y = kMenuRow2;
    else if (my >= kRowTop3 && my < kRowTop3 + kRowHeight)
        bar.y = kMenuRow3;
}

// "終　了" and "棄　権" both end the visit to the battle: the music stops and the end screen leads
// back to the shop.
void leaveByMenu(Game& g, Platform& p, const char* sound) {
    musicControl(g, p, kMusicRelease);
    playEffect(p, sound);
    g.frontEnd.returnToShop = 1;
    changeScene(g, p, kSceneEndScreen);
}

void drawMenuFrames(Game& g, Platform& p) {
    p.DrawBox(230, 120, 538, 325, g.colours.white, false);
    p.DrawBox(233, 123, 535, 322, g.colours.white, false);
}

void drawResultWindow(Game& g, Platform& p) {
    const BattleResult& r = g.result.rating;
    const Color white = g.colours.white, black = g.colours.black;
    static constexpr Msg kLabels[kRatedFigures] = {
        Msg("result:turns", "ターン数："), Msg("result:life", "残りLIFE："),
        Msg("result:characters", "残りキャラ数："), Msg("result:items", "使用ITEM数：")};
    static constexpr int kValueX[kRatedFigures] = {409, 420, 420, 420};
    drawMsg(g, p, 347, 100, Msg("result:title", "対戦結果"), white, black);
    for (int i = 0; i < kRatedFigures; ++i) {
        const int y = 145 + 20 * i;
        drawMsg(g, p, 250, y, kLabels[i], white, black);
        p.DrawText(kValueX[i], y, r.figureTexts[i].data(), white, black);
        p.DrawText(500, y, gradeText(r.grades[i]), white, black);
    }
    drawMsg(g, p, 250, 225, Msg("result:outcome", "勝敗："), white, black);
    drawMsg(g, p, 407, 225, r.won != 0 ? Msg("result:won", "勝ち") : Msg("result:lost", "負け"), white,
            black);
    drawMsg(g, p, 315, 295, Msg("result:rank", "ランク："), white, black);
    drawMsg(g, p, 308, 327, Msg("result:points", "獲得ポイント："), white, black);
    p.DrawText(441, 327, r.pointsText.data(), white, black);
    p.DrawBox(200, 120, 568, 360, white, false);
    p.DrawBox(203, 123, 565, 357, white, false);
}

void drawFreeMenu(Game& g, Platform& p) {
    const Colours& c = g.colours;
    drawMsg(g, p, 356, 180, Msg("result:menu:again", "再　戦"), c.grey, c.black);
    drawMsg(g, p, 337, 210, Msg("result:menu:deck", "デッキ選択"), c.grey, c.black);
    drawMsg(g, p, 356, 240, Msg("result:menu:end", "終　了"), c.white, c.black);
    drawMenuFrames(g, p);
}

// The tournament goes on from the bracket, so its next match is a live choice.
void drawTournamentMenu(Game& g, Platform& p) {
    const Colours& c = g.colours;
    drawMsg(g, p, 337, 180, Msg("result:menu:next", "次の試合へ"), c.white, c.black);
    drawMsg(g, p, 356, 240, Msg("result:menu:withdraw", "棄　権"), c.white, c.black);
    drawMenuFrames(g, p);
}

} // namespace

BattleFigures battleFigures(const Game& g) {
    const BattleState& b = g.battle;
    BattleFigures f;
    f.turns = b.turnCount;
    f.life = b.life[kPlayerSide];
    f.charactersLeft = b.charactersLeft[kPlayerSide];
    for (const ItemCard& item : b.items[kPlayerSide])
        f.itemsUsed += item.used != 0 ? 1 : 0;
    f.won = g.sprites.layer4[kResultBannerSlot].srcY == kBannerWinRow;
    return f;
}

void hoverBattleResult(Game& g, Platform&) {
    const int step = g.shell.sceneStep;
    switch (step) {
    case kResultWindow:
    case kResultLearned:
        highlightOnHover(g, slot(g, kResultConfirmSlot), 100);
        break;
    case kResultLearnPrompt:
        highlightOnHover(g, slot(g, kResultConfirmSlot), 100);
        highlightOnHover(g, slot(g, kResultCancelSlot), 100);
        break;
    case kResultFreeMenu:
    case kResultTournamentMenu:
        hoverMenu(g, step == kResultFreeMenu);
        break;
    default:
        break;
    }
}

void updateBattleResult(Game& g, Platform& p) {
    int& step = g.shell.sceneStep;
    switch (step) {
    case kResultSurrendered:
        step = kResultPause;
        break;
    case kResultPause:
        p.WaitMillis(2300);
        step = kResultBanner;
        break;
    case kResultLearning:
        growProgressBar(g, p);
        break;
    case kResultStampLayout:
        layOutStampCard(g, p);
        break;
    case kResultStamp:
        addStamp(g, p);
        break;
    case kResultMenuSetUp:
        setUpMenu(g, p);
        break;
    default:
        hoverBattleResult(g, p);
        break;
    }
}

void drawBattleResultTexts(Game& g, Platform& p) {
    const Colours& c = g.colours;
    switch (g.shell.sceneStep) {
    case kResultWindow:
        drawResultWindow(g, p);
        break;
    case kResultLearnPrompt:
        drawMsg(g, p, 204, 170, Msg("result:learn:question", "今のバトルを学習させてよろしいですか？"),
                c.white, c.black);
        break;
    case kResultLearning:
        drawMsg(g, p, 356, 190, Msg("result:learn:working", "処理中"), c.white, c.black);
        break;
    case kResultLearned:
        drawMsg(g, p, 301, 190, Msg("result:learn:done", "処理が完了しました"), c.white, c.black);
        break;
    case kResultFreeMenu:
        drawFreeMenu(g, p);
        break;
    case kResultTournamentMenu:
        drawTournamentMenu(g, p);
        break;
    default:
        break;
    }
}

void onBattleResultLeftClick(Game& g, Platform& p) {
    const bool confirm = slot(g, kResultConfirmSlot).state == 1;
    const Sprite& bar = slot(g, kResultPictureSlot);
    switch (g.shell.sceneStep) {
    case kResultBanner:
        rate(g, p);
        break;
    case kResultWindow:
        if (confirm) closeResultWindow(g, p);
        break;
    case kResultLearnPrompt:
        if (confirm)
            learn(g, p);
        else if (slot(g, kResultCancelSlot).state == 1)
            decline(g, p);
        break;
    case kResultLearned:
        if (confirm) closeProgressWindow(g, p);
        break;
    case kResultStampShown:
        closeStampCard(g, p);
        break;
    case kResultFreeMenu:
        if (bar.state == 1 && bar.y == kMenuRow3) leaveByMenu(g, p, "SE\\01");
        break;
    case kResultTournamentMenu:
        if (bar.state == 1 && bar.y == kMenuRow3) leaveByMenu(g, p, "SE\\03");
        if (bar.state == 1 && bar.y == kMenuRow1) {
            playEffect(p, "SE\\02");
            changeScene(g, p, kSceneBracket);
        }
        break;
    default:
        break;
    }
}

// The buttons of the result's windows and the menu's rows that lead on (the free match's first two
// are greyed); the banner and the stamp card wait for a click anywhere.
void listBattleResultClickAreas(const Game& g, ClickAreas& out) {
    auto row = [&out](int top) { out.add(kMenuLeft, top - 1, kMenuRight - kMenuLeft, kRowHeight + 1); };
    switch (g.shell.sceneStep) {
    case kResultWindow:
    case kResultLearned:
        out.add(g.sprites.layer4[kResultConfirmSlot]);
        break;
    case kResultLearnPrompt:
        out.add(g.sprites.layer4[kResultConfirmSlot]);
        out.add(g.sprites.layer4[kResultCancelSlot]);
        break;
    case kResultFreeMenu:
        row(kRowTop3);
        break;
    case kResultTournamentMenu:
        row(kRowTop1);
        row(kRowTop3);
        break;
    default:
        break;
    }
}

} // namespace lcq
