// The first visit: the shop manager greets a new player, registers them as a member with the
// starter deck and 10 points, introduces herself and hands over to the hub.
#include "engine/assets.h"
#include "engine/click_areas.h"
#include "engine/save_action.h"
#include "engine/save_startup.h"
#include "engine/scene_machine.h"
#include "engine/sprite.h"
#include "platform/platform.h"
#include "save/save_data.h"
#include "shop/message_window.h"
#include "shop/shop_parts.h"
#include "shop/shop_scenes.h"
#include "state/game.h"

namespace lcq {

namespace {

constexpr int kRegisterButtonSlot = 5; // layer3
constexpr int kRegistrationPoints = 10;

// The lines of the first visit, shown in this order; line 3 waits for the register button.
// clang-format off
constexpr DialogueLineSet kFirstVisitLines[] = {
    {1, Msg("visit:talk:1", "いらっしゃいませ～。"), {15}},
    {2, Msg("visit:talk:2", "あっ！はじめての方ですね？"), {15}},
    {3, Msg("visit:talk:3", "会員登録なさいますか？\n只今ポイントサービス中ですよ♪"), {15, 35}},
    {4, Msg("visit:talk:4", "ありがとうございます！\nではお手数ですがこちらにお名前のご記入を――"), {15, 35}},
    {5, Msg("visit:talk:5", "ありがとうございます♪\nではこちら当店の会員証とサービスでお渡しして\nいるスターターデッキです。どうぞ。"), {15, 35, 55}},
    {6, Msg("visit:talk:6", "何か分からないこと等ございましたら何なりと\nお申し付け下さい。"), {15, 35}},
    {7, Msg("visit:talk:7", "あっ、申し遅れました。\nわたくし店長のピコルと申します。"), {15, 35}},
    {8, Msg("visit:talk:8", "以後お見知りおきを～。"), {15}},
    {9, Msg("visit:talk:9", "それではどうぞごゆっくりお楽しみ下さい。"), {15}},
};
// clang-format on
constexpr int kFirstVisitLineCount = int(sizeof kFirstVisitLines / sizeof kFirstVisitLines[0]);

constexpr int kAskToRegister = 3;
constexpr int kRegistered = 4;
constexpr int kLastLine = 9;

enum FirstVisitStep { kVisitFadingIn = 0, kVisitTalking = 1, kVisitFadingOut = 2 };

Sprite& registerButton(Game& g) {
    return g.sprites.layer3[kRegisterButtonSlot];
}

// The new member's save files: the join date and statistics, the starter deck and collection, and
// last the profile, whose tournament level makes the title lead to the hub from now on. Written in
// this order so that a registration cut short is simply done again at the next visit. The 10 points
// are kept at once; the counter shows them once the starter deck has been handed over.
void registerMember(Game& g, Platform& p) {
    createStats(saveFolder(), p.GetLocalDateTime());
    writeStarterData(saveFolder(), g.deckLeaders);
    g.profile.tournamentLevel = 1;
    g.profile.points = kRegistrationPoints;
    storeProfile(g);
}

void nextLine(Game& g, Platform& p) {
    int& line = g.shop.dialogueLine;
    if (line != kLastLine) playEffect(p, "SE\\03");
    if (line == kAskToRegister) {
        hideMessageWindow(g);
        registerButton(g).state = 100;
    } else if (line == kRegistered || line == kLastLine) {
        hideMessageWindow(g);
        fadeSheet(g).state = 256;
        g.shell.sceneStep = kVisitFadingOut;
    } else {
        line += 1;
    }
}

void fadeOut(Game& g, Platform& p) {
    Sprite& sheet = fadeSheet(g);
    const bool done = stepFadeOut(sheet, 5);
    const bool leaving = g.shop.dialogueLine == kLastLine;
    if (leaving && g.audio.bgmState > 0) p.SetSoundVolume(sheet.state, g.audio.bgmHandle);
    if (!done) return;
    p.WaitMillis(1200);
    if (leaving) {
        musicControl(g, p, kMusicRelease);
        changeScene(g, p, kSceneShopHub);
        return;
    }
    refreshPointsDisplay(g);
    g.shell.sceneStep = kVisitFadingIn;
}

} // namespace

void enterFirstVisit(Game& g, Platform& p) {
    p.SetFontType(1);
    g.shell.outlinedFont = 1;
    g.shop.dialogueLine = 0;
    if (!loadShopInterior(g, p)) return;
    auto& layer3 = g.sprites.layer3;
    if (!loadPlaced(g, p, layer3[0], "DATA\\SH01", 480, 182, 103, 100, 1)) return;
    if (!loadPlaced(g, p, layer3[1], "DATA\\SH02", 653, 179, 93, 103, 1)) return;
    if (!loadPlaced(g, p, registerButton(g), "DATA\\sys01", 284, 210, 200, 60, 0)) return;
    registerButton(g).srcY = kFaceConfirm;
    if (!loadPointsDisplay(g, p, layer3[kPointsPanelSlot], 156)) return;
    if (!loadMessageWindow(g, p)) return;
    if (!loadFadeSheet(g, p)) return;
    startReceptionMusic(g, p);
}

void hoverFirstVisit(Game& g, Platform&) {
    if (g.shell.sceneStep == kVisitTalking && registerButton(g).state != 0) hoverButton(g, registerButton(g));
}

void updateFirstVisit(Game& g, Platform& p) {
    switch (g.shell.sceneStep) {
    case kVisitFadingIn:
        if (!stepFadeIn(fadeSheet(g))) break;
        p.WaitMillis(300);
        showMessageWindow(g, kFaceSmiling);
        g.shop.dialogueLine += 1;
        g.shell.sceneStep = kVisitTalking;
        break;
    case kVisitTalking:
        hoverFirstVisit(g, p);
        break;
    case kVisitFadingOut:
        fadeOut(g, p);
        break;
    default:
        break;
    }
}

void drawFirstVisitTexts(Game& g, Platform& p) {
    drawWpBalance(g, p);
    drawMessageLines(g, p, findLineSet(kFirstVisitLines, kFirstVisitLineCount, g.shop.dialogueLine));
}

// There is no way to decline: the register button is the only thing that moves line 3 on.
void onFirstVisitLeftClick(Game& g, Platform& p) {
    if (g.shell.sceneStep != kVisitTalking) return;
    if (registerButton(g).state == 1) {
        // Files a registration would write over are copied first. A registration the disk refuses is
        // not made: the register button stays for another try.
        if (!backUpSaveFiles(saveFolder(), p.GetLocalDateTime())) {
            tellSaveFailed(g, p);
            return;
        }
        if (!runSaveAction(g, p, [&] { registerMember(g, p); })) return;
        playEffect(p, "SE\\02");
        showMessageWindow(g, kFaceSmiling);
        registerButton(g).state = 0;
        g.shop.dialogueLine = kRegistered;
    } else if (messageWindowShown(g)) {
        nextLine(g, p);
    }
}

// The register button while it asks; the shop manager's lines wait for a click anywhere.
void listFirstVisitClickAreas(const Game& g, ClickAreas& out) {
    if (g.shell.sceneStep == kVisitTalking) out.add(g.sprites.layer3[kRegisterButtonSlot]);
}

} // namespace lcq
