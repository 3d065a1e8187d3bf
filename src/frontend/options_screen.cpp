#include "engine/assets.h"
#include "engine/click_areas.h"
#include "engine/comfort_file.h"
#include "engine/game_texts.h"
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

// Where a click counts, both ends included.
struct Box {
    int x1, y1, x2, y2;
};

bool inside(const Game& g, const Box& b) {
    return inside(g.shell.mouseX, b.x1, b.x2) && inside(g.shell.mouseY, b.y1, b.y2);
}

constexpr int kComfortRowY = 310;

constexpr Box kBgmSwitch{398, 199, 494, 218};
constexpr Box kVoiceSwitch{398, 239, 494, 258};
constexpr Box kInitialiseButton{428, 279, 480, 298};
constexpr Box kComfortButton{428, kComfortRowY - 1, 480, kComfortRowY + 18};
constexpr Box kHintsSwitch = kVoiceSwitch;
constexpr int kSpeedRowTop = 199, kSpeedRowBottom = 218;

struct SpeedChoice {
    int speed;
    Msg label;
    int x;
};
constexpr SpeedChoice kSpeedChoices[] = {
    {1, Msg("comfort:speed:1", "１倍"), 365},
    {2, Msg("comfort:speed:2", "２倍"), 425},
    {4, Msg("comfort:speed:4", "４倍"), 485},
};

// The language row names itself and its choices in both languages, so a player who reads only one
// of them finds it whichever is chosen.
constexpr int kLanguageRowY = 272;
struct LanguageChoice {
    Language language;
    const char* label;
    int x;
};
constexpr LanguageChoice kLanguageChoices[] = {
    {Language::kJapanese, "日本語", 385},
    {Language::kEnglish, "English", 465},
};
constexpr int kLanguageChoiceWidth = 62;

constexpr Box speedBox(const SpeedChoice& s) {
    return {s.x - 10, kSpeedRowTop, s.x + 47, kSpeedRowBottom};
}

constexpr Box languageBox(const LanguageChoice& l) {
    return {l.x - 8, kLanguageRowY - 1, l.x + kLanguageChoiceWidth, kLanguageRowY + 18};
}

// The confirmation's [実行] buttons stand 200 pixels apart; only the next one in the row counts.
constexpr Box confirmationBox(int step) {
    const int left = 160 + 200 * (step - kConfirmFirst);
    return {left, 289, left + 52, 308};
}

// The yellow bracket around the chosen word: in Japanese one text of spaces whose width the fixed
// face makes right ("[  ]" around "ON"); in the proportional face of a translation, a "[" and a "]"
// placed by the word's measured width.
void drawChosenBracket(Game& g, Platform& p, const char* bracket, int bracketX, std::string_view word,
                       int wordX, int y) {
    const Colours& c = g.colours;
    if (g.texts.japanese()) {
        p.DrawText(bracketX, y, bracket, c.yellow, c.black);
        return;
    }
    p.DrawText(wordX - p.TextWidth("[") - 3, y, "[", c.yellow, c.black);
    p.DrawText(wordX + p.TextWidth(word) + 3, y, "]", c.yellow, c.black);
}

void drawSwitchRow(Game& g, Platform& p, const Msg& label, int y, int enabled) {
    const Colours& c = g.colours;
    drawMsg(g, p, 285, y, label, c.white, c.black);
    p.DrawText(405, y, "ON", c.white, c.black);
    p.DrawText(455, y, "OFF", c.white, c.black);
    if (enabled)
        drawChosenBracket(g, p, "[  ]", 394, "ON", 405, y);
    else
        drawChosenBracket(g, p, "[   ]", 444, "OFF", 455, y);
}

void drawMain(Game& g, Platform& p) {
    const Colours& c = g.colours;
    drawMsg(g, p, 320, 150, Msg("options:title", "＜オプション＞"), c.white, c.black);
    drawSwitchRow(g, p, Msg("options:music", "BGM"), 200, g.profile.bgmEnabled);
    drawSwitchRow(g, p, Msg("options:voice", "VOICE"), 240, g.profile.voiceEnabled);
    drawMsg(g, p, 285, 280, Msg("options:erase", "データ初期化"), c.white, c.black);
    drawMsg(g, p, 425, 280, Msg("options:button:run", "[実行]"), c.red, c.black);
    p.DrawBox(230, 123, 538, 335, c.white, false);
    p.DrawBox(227, 120, 541, 338, c.white, false);
    // The way to the comfort settings, the last row inside the frames.
    drawMsg(g, p, 285, kComfortRowY, Msg("options:comfort", "快適設定"), c.white, c.black);
    drawMsg(g, p, 425, kComfortRowY, Msg("options:button:open", "[設定]"), c.white, c.black);
    // With the hints on, the way back to the title, where the confirmation tells its own way back.
    if (g.comfort.hints)
        drawMsg(g, p, 273, 450, Msg("options:hint:back", "＊右クリックで戻ります＊"), c.yellow, c.black);
}

Language shownLanguage(const Game& g) {
    return g.texts.language();
}

void drawLanguageRow(Game& g, Platform& p) {
    const Colours& c = g.colours;
    p.DrawText(245, kLanguageRowY, "言語 Language", c.white, c.black);
    for (const LanguageChoice& l : kLanguageChoices) {
        p.DrawText(l.x, kLanguageRowY, l.label, c.white, c.black);
        if (shownLanguage(g) == l.language) {
            p.DrawText(l.x - p.TextWidth("[") - 3, kLanguageRowY, "[", c.yellow, c.black);
            p.DrawText(l.x + p.TextWidth(l.label) + 3, kLanguageRowY, "]", c.yellow, c.black);
        }
    }
}

// The pad's buttons, in a frame below the settings while a controller is plugged in: without one the
// page stays as it was.
constexpr int kPadListY = 362, kPadLineHeight = 20;
constexpr Msg kPadLines[] = {
    Msg("comfort:pad:move", "十字キー・左スティック：となりの項目へ"),
    Msg("comfort:pad:free", "右スティック：ポインタを自由に動かす　Ｘ：速度切替"),
    Msg("comfort:pad:clicks", "Ａ：左クリック　Ｂ：右クリック　ＬＲ：押す間４倍速"),
    Msg("comfort:pad:keys", "START：Esc　Y：ヘルプ（F1）　SELECT：Delete"),
};

void drawPadButtons(Game& g, Platform& p) {
    if (!p.GetPadInput().connected) return;
    const Colours& c = g.colours;
    drawMsg(g, p, 310, kPadListY, Msg("comfort:pad:title", "＜ゲームパッド＞"), c.white, c.black);
    int y = kPadListY + 4;
    for (const Msg& line : kPadLines)
        drawMsg(g, p, 150, y += kPadLineHeight, line, c.white, c.black);
    p.DrawBox(137, kPadListY - 10, 631, y + 26, c.white, false);
}

void drawComfort(Game& g, Platform& p) {
    const Colours& c = g.colours;
    drawMsg(g, p, 320, 150, Msg("comfort:title", "＜快適設定＞"), c.white, c.black);
    drawMsg(g, p, 285, 200, Msg("comfort:speed", "速度"), c.white, c.black);
    for (const SpeedChoice& s : kSpeedChoices) {
        drawMsg(g, p, s.x, 200, s.label, c.white, c.black);
        if (g.comfort.speed == s.speed)
            drawChosenBracket(g, p, "[    ]", s.x - 10, g.texts(s.label), s.x, 200);
    }
    drawSwitchRow(g, p, Msg("comfort:hints", "ヒント"), 240, g.comfort.hints);
    // Below the language row, inside frames a little taller than the options' own.
    drawMsg(g, p, 275, kLanguageRowY + 24, Msg("comfort:space", "Spaceキーを押す間は４倍速"), c.white,
            c.black);
    drawMsg(g, p, 280, kLanguageRowY + 47, Msg("comfort:back", "＊右クリックで戻ります＊"), c.yellow,
            c.black);
    p.DrawBox(230, 123, 538, 343, c.white, false);
    p.DrawBox(227, 120, 541, 346, c.white, false);
    drawLanguageRow(g, p);
    drawPadButtons(g, p);
}

void drawConfirmation(Game& g, Platform& p) {
    const Colours& c = g.colours;
    const int step = g.shell.sceneStep;
    drawMsg(g, p, 320, 100, Msg("erase:title", "＜初期化確認＞"), c.white, c.black);
    drawMsg(g, p, 217, 150, Msg("erase:warning", "初期化したデータは元には戻せません！"), c.yellow, c.black);
    drawMsg(g, p, 282, 170, Msg("erase:question", "本当に初期化しますか？"), c.white, c.black);
    drawMsg(g, p, 120, 240, Msg("erase:how", "＊初期化する場合は[実行]を左から順にクリックして下さい＊"),
            c.white, c.black);
    drawMsg(g, p, 273, 450, Msg("erase:back", "＊右クリックで戻ります＊"), c.yellow, c.black);
    // Each button disappears once it has been clicked.
    const Msg run = Msg("options:button:run", "[実行]");
    if (step == kConfirmFirst) drawMsg(g, p, 157, 290, run, c.red, c.black);
    if (step <= kConfirmSecond) drawMsg(g, p, 357, 290, run, c.red, c.black);
    drawMsg(g, p, 557, 290, run, c.red, c.black);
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
        drawMsg(g, p, 260, 240, Msg("erase:done", "全データを初期化しました！"), g.colours.white,
                g.colours.black);
}

void onOptionsLeftClick(Game& g, Platform& p) {
    int& step = g.shell.sceneStep;
    switch (step) {
    case kOptionsMain:
        if (inside(g, kBgmSwitch)) {
            playEffect(p, "SE\\25");
            runSaveAction(g, p, [&] {
                g.profile.bgmEnabled = 1 - g.profile.bgmEnabled;
                storeProfile(g);
            });
        } else if (inside(g, kVoiceSwitch)) {
            playEffect(p, "SE\\25");
            runSaveAction(g, p, [&] {
                g.profile.voiceEnabled = 1 - g.profile.voiceEnabled;
                storeProfile(g);
            });
        } else if (inside(g, kInitialiseButton)) {
            playEffect(p, "SE\\23");
            step = kConfirmFirst;
        } else if (inside(g, kComfortButton)) {
            playEffect(p, "SE\\03");
            step = kComfort;
        }
        break;
    case kComfort:
        if (inside(g.shell.mouseY, kSpeedRowTop, kSpeedRowBottom)) {
            for (const SpeedChoice& s : kSpeedChoices) {
                if (!inside(g, speedBox(s)) || g.comfort.speed == s.speed) continue;
                playEffect(p, "SE\\25");
                g.comfort.speed = s.speed;
                storeComfortSettings(g, p);
            }
        } else if (inside(g, kHintsSwitch)) {
            playEffect(p, "SE\\25");
            g.comfort.hints = 1 - g.comfort.hints;
            storeComfortSettings(g, p);
        } else if (inside(g.shell.mouseY, kLanguageRowY - 1, kLanguageRowY + 18)) {
            for (const LanguageChoice& l : kLanguageChoices) {
                if (!inside(g, languageBox(l)) || shownLanguage(g) == l.language) continue;
                playEffect(p, "SE\\25");
                // The choice on the page is the player's own: it outlives a language given for one run.
                g.comfort.language = static_cast<int>(l.language);
                g.languageOverride = -1;
                storeComfortSettings(g, p);
            }
        }
        break;
    case kConfirmFirst:
    case kConfirmSecond:
    case kConfirmThird:
        if (!inside(g, confirmationBox(step))) break;
        playEffect(p, step == kConfirmThird ? "SE\\34" : "SE\\41");
        step += 1;
        break;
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

void listOptionsClickAreas(const Game& g, ClickAreas& out) {
    auto add = [&out](const Box& b) { out.addBox(b.x1, b.y1, b.x2, b.y2); };
    const int step = g.shell.sceneStep;
    if (step == kOptionsMain) {
        for (const Box& b : {kBgmSwitch, kVoiceSwitch, kInitialiseButton, kComfortButton})
            add(b);
    } else if (step == kComfort) {
        for (const SpeedChoice& s : kSpeedChoices)
            add(speedBox(s));
        add(kHintsSwitch);
        for (const LanguageChoice& l : kLanguageChoices)
            add(languageBox(l));
    } else if (step >= kConfirmFirst && step <= kConfirmThird) {
        add(confirmationBox(step));
    }
}

} // namespace lcq
