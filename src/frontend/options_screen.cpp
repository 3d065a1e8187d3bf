#include "engine/assets.h"
#include "engine/comfort_file.h"
#include "engine/save_action.h"
#include "engine/save_startup.h"
#include "engine/scene_machine.h"
#include "frontend/frontend_screens.h"
#include "platform/platform.h"
#include "save/save_data.h"
#include "state/game.h"

namespace lcq {

namespace {

// Steps of the options screen.
enum OptionsStep {
    kOptionsMain = 0,
    kConfirmFirst = 1, // three [実行] buttons, clicked left to right
    kConfirmSecond = 2,
    kConfirmThird = 3,
    kInitialiseNext = 4, // one frame with no texts
    kInitialiseNow = 5,
    kInitialised = 6,
    kComfort = 7, // the comfort settings: pace and hints
};

bool inside(int v, int lo, int hi) {
    return lo <= v && v <= hi;
}

constexpr int kComfortRowY = 310;

struct SpeedChoice {
    int speed;
    const char* label;
    int x;
};
constexpr SpeedChoice kSpeedChoices[] = {{1, "１倍", 365}, {2, "２倍", 425}, {4, "４倍", 485}};

void drawSwitchRow(Game& g, Platform& p, const char* label, int y, int enabled) {
    const Colours& c = g.colours;
    p.DrawText(285, y, label, c.white, c.black);
    p.DrawText(405, y, "ON", c.white, c.black);
    p.DrawText(455, y, "OFF", c.white, c.black);
    if (enabled)
        p.DrawText(394, y, "[  ]", c.yellow, c.black);
    else
        p.DrawText(444, y, "[   ]", c.yellow, c.black);
}

void drawMain(Game& g, Platform& p) {
    const Colours& c = g.colours;
    p.DrawText(320, 150, "＜オプション＞", c.white, c.black);
    drawSwitchRow(g, p, "BGM", 200, g.profile.bgmEnabled);
    drawSwitchRow(g, p, "VOICE", 240, g.profile.voiceEnabled);
    p.DrawText(285, 280, "データ初期化", c.white, c.black);
    p.DrawText(425, 280, "[実行]", c.red, c.black);
    p.DrawBox(230, 123, 538, 335, c.white, false);
    p.DrawBox(227, 120, 541, 338, c.white, false);
    // The way to the comfort settings, the last row inside the frames.
    p.DrawText(285, kComfortRowY, "快適設定", c.white, c.black);
    p.DrawText(425, kComfortRowY, "[設定]", c.white, c.black);
}

void drawComfort(Game& g, Platform& p) {
    const Colours& c = g.colours;
    p.DrawText(320, 150, "＜快適設定＞", c.white, c.black);
    p.DrawText(285, 200, "速度", c.white, c.black);
    for (const SpeedChoice& s : kSpeedChoices) {
        p.DrawText(s.x, 200, s.label, c.white, c.black);
        if (g.comfort.speed == s.speed) p.DrawText(s.x - 10, 200, "[    ]", c.yellow, c.black);
    }
    drawSwitchRow(g, p, "ヒント", 240, g.comfort.hints);
    p.DrawText(275, 280, "Spaceキーを押す間は４倍速", c.white, c.black);
    p.DrawText(280, kComfortRowY, "＊右クリックで戻ります＊", c.yellow, c.black);
    p.DrawBox(230, 123, 538, 335, c.white, false);
    p.DrawBox(227, 120, 541, 338, c.white, false);
}

void drawConfirmation(Game& g, Platform& p) {
    const Colours& c = g.colours;
    const int step = g.shell.sceneStep;
    p.DrawText(320, 100, "＜初期化確認＞", c.white, c.black);
    p.DrawText(217, 150, "初期化したデータは元には戻せません！", c.yellow, c.black);
    p.DrawText(282, 170, "本当に初期化しますか？", c.white, c.black);
    p.DrawText(120, 240, "＊初期化する場合は[実行]を左から順にクリックして下さい＊", c.white, c.black);
    p.DrawText(273, 450, "＊右クリックで戻ります＊", c.yellow, c.black);
    // Each button disappears once it has been clicked.
    if (step == kConfirmFirst) p.DrawText(157, 290, "[実行]", c.red, c.black);
    if (step <= kConfirmSecond) p.DrawText(357, 290, "[実行]", c.red, c.black);
    p.DrawText(557, 290, "[実行]", c.red, c.black);
}

} // namespace

void updateOptions(Game& g, Platform& p) {
    int& step = g.shell.sceneStep;
    if (step == kInitialiseNext) {
        step = kInitialiseNow;
    } else if (step == kInitialiseNow) {
        // The files are copied before they are erased; an initialisation the disk refuses (or whose
        // copy it refuses) erases nothing: the options show again.
        if (!backUpSaveFiles(saveFolder(), p.GetLocalDateTime())) {
            tellSaveFailed(g, p);
            step = kOptionsMain;
            return;
        }
        if (!runSaveAction(g, p, [&] { initialiseAllGameData(g); })) {
            step = kOptionsMain;
            return;
        }
        p.WaitMillis(600);
        step = kInitialised;
    }
}

void drawOptionsTexts(Game& g, Platform& p) {
    useOutlinedFont(g, p);
    const int step = g.shell.sceneStep;
    if (step == kOptionsMain)
        drawMain(g, p);
    else if (step >= kConfirmFirst && step <= kConfirmThird)
        drawConfirmation(g, p);
    else if (step == kComfort)
        drawComfort(g, p);
    else if (step == kInitialised)
        p.DrawText(260, 240, "全データを初期化しました！", g.colours.white, g.colours.black);
}

void onOptionsLeftClick(Game& g, Platform& p) {
    int& step = g.shell.sceneStep;
    const int mx = g.shell.mouseX, my = g.shell.mouseY;
    switch (step) {
    case kOptionsMain:
        if (inside(mx, 398, 494) && inside(my, 199, 218)) {
            playEffect(p, "SE\\25");
            runSaveAction(g, p, [&] {
                g.profile.bgmEnabled = 1 - g.profile.bgmEnabled;
                storeProfile(g);
            });
        } else if (inside(mx, 398, 494) && inside(my, 239, 258)) {
            playEffect(p, "SE\\25");
            runSaveAction(g, p, [&] {
                g.profile.voiceEnabled = 1 - g.profile.voiceEnabled;
                storeProfile(g);
            });
        } else if (inside(mx, 428, 480) && inside(my, 279, 298)) {
            playEffect(p, "SE\\23");
            step = kConfirmFirst;
        } else if (inside(mx, 428, 480) && inside(my, kComfortRowY - 1, kComfortRowY + 18)) {
            playEffect(p, "SE\\03");
            step = kComfort;
        }
        break;
    case kComfort:
        if (inside(my, 199, 218)) {
            for (const SpeedChoice& s : kSpeedChoices) {
                if (!inside(mx, s.x - 10, s.x + 47) || g.comfort.speed == s.speed) continue;
                playEffect(p, "SE\\25");
                g.comfort.speed = s.speed;
                storeComfortSettings(g, p);
            }
        } else if (inside(mx, 398, 494) && inside(my, 239, 258)) {
            playEffect(p, "SE\\25");
            g.comfort.hints = 1 - g.comfort.hints;
            storeComfortSettings(g, p);
        }
        break;
    case kConfirmFirst:
    case kConfirmSecond:
    case kConfirmThird: {
        if (!inside(my, 289, 308)) break;
        // The buttons stand 200 pixels apart; only the next one in the row counts.
        const int left = 160 + 200 * (step - kConfirmFirst);
        if (!inside(mx, left, left + 52)) break;
        playEffect(p, step == kConfirmThird ? "SE\\34" : "SE\\41");
        step += 1;
        break;
    }
    case kInitialised:
        playEffect(p, "SE\\03");
        step = kOptionsMain;
        break;
    default:
        break;
    }
}

void onOptionsRightClick(Game& g, Platform& p) {
    const int step = g.shell.sceneStep;
    if (step == kOptionsMain) {
        playEffect(p, "SE\\21");
        returnToTitle(g, p);
    } else if ((step >= kConfirmFirst && step <= kConfirmThird) || step == kComfort) {
        playEffect(p, "SE\\21");
        g.shell.sceneStep = kOptionsMain;
    }
}

void enterOptions(Game& g, Platform& p) {
    p.SetFontType(1);
    g.shell.outlinedFont = 1;
    loadBackdrop(g, p, "DATA\\bg90");
}

} // namespace lcq
