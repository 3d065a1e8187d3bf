// What the battle shows besides its sprites: BP numbers, prompts, banners and pop-up captions; the
// end-of-frame layout that keeps shadows and plates under the cards; the effect animations.
#include "battle/battle_internal.h"

#include "cards/card_texts.h"
#include "engine/card_panel.h"
#include "engine/comfort_lines.h"
#include "engine/game_texts.h"
#include "engine/scene_machine.h"
#include "platform/platform.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace lcq {

namespace {

// One prompt, found by matching number against BattleState::prompt and drawn at x, y.
struct PromptText {
    int number;
    Msg text;
    int x, y;
    bool transient; // yellow, shown for a while and then cleared
};

// clang-format off
constexpr PromptText kPrompts[] = {
    {kPromptLevelUp,         Msg("battle:prompt:level-up", "ＬＶアップしますか？"),             292, 170, false},
    {kPromptNoMoreLevels,    Msg("battle:prompt:no-more-levels", "これ以上ＬＶアップ出来ません"),     252, 230, true},
    {kPromptSummon,          Msg("battle:prompt:summon", "召喚しますか？"),                   320, 170, false},
    {kPromptNoAp,            Msg("battle:prompt:no-ap", "ＡＰが足りません"),                 312, 230, true},
    {kPromptAttack,          Msg("battle:prompt:attack", "ＡＴＴＡＣＫ？"),                   322, 170, false},
    {kPromptTurnEnd,         Msg("battle:prompt:turn-end", "ＴＵＲＮ　ＥＮＤ？"),               304, 170, false},
    {kPromptCannotAct,       Msg("battle:prompt:cannot-act", "このキャラは行動できません"),       262, 230, true},
    {kPromptChooseBlocker,   Msg("battle:prompt:choose-blocker", "ブロックするキャラを選んで下さい"), 232, 230, true},
    {kPromptBlock,           Msg("battle:prompt:block", "ＢＬＯＣＫ？"),                     326, 170, false},
    {kPromptTakeOnLife,      Msg("battle:prompt:take-on-life", "ライフで受ける？"),                 309, 170, false},
    {kPromptItemUsed,        Msg("battle:prompt:item-used", "このアイテムは使用済みです"),       262, 170, true},
    {kPromptItemNotNow,      Msg("battle:prompt:item-not-now", "このアイテムは使用できません"),     252, 170, true},
    {kPromptUseItem,         Msg("battle:prompt:use-item", "使用しますか？"),                   320, 170, false},
    {kPromptItemNotPossible, Msg("battle:prompt:item-not-possible", "このアイテムは使用できません"),     252, 170, true},
    {kPromptTurnEnds,        Msg("battle:prompt:turn-ends", "ターンを終了します"),               300, 170, false},
    {kPromptSurrender,       Msg("battle:prompt:surrender", "降参しますか？"),                   320, 170, false},
    {kPromptReturnToTitle,   Msg("battle:prompt:return-to-title", "タイトル画面に戻りますか？"),       262, 170, false},
};

constexpr int kHintY = 388;        // the right-click hint in the field's empty middle
constexpr int kHintRightEnd = 440; // left of the item cards

// A caption drawn while BattleState::banner holds its index into kBanners.
struct BannerText {
    Msg text;
    int x, y;
};

// The order is the index that banner holds: 2 is set by the COM's approach and 3 by the item
// steps. Entry 0 is never drawn.
constexpr BannerText kBanners[] = {
    {Msg{"", ""}, 0, 0},                                                  // 0: none
    {Msg("battle:banner:preparation", "＜準備ターン＞"), 318, 120},       // 1
    {Msg("battle:banner:block", "＜ブロック選択＞"), 120, 80},            // 2
    {Msg("battle:banner:item", "＜アイテム選択＞"), 310, 120},            // 3
    {Msg("battle:banner:summon", "召喚するキャラを選んで下さい"), 252, 170}, // 4
};
// clang-format on

const PromptText* promptText(int number) {
    // Gives nullptr for 0 and for prompts with no entry here, such as kPromptItemName.
    for (const PromptText& p : kPrompts)
        if (p.number == number) return &p;
    return nullptr;
}

void drawBpNumbers(Game& g, Platform& p) {
    const BattleState& b = g.battle;
    p.SetFontType(0);
    g.shell.outlinedFont = 0;
    char text[16];
    for (int side = 0; side < kSides; ++side) {
        for (int s = 0; s < kFieldSlots; ++s) {
            const Sprite& plate = plateSprite(g, side, s);
            // Only cards whose plate is shown get a number.
            if (plate.state == 0) continue;
            const int bp = b.field[side][s].bp;
            // BP is rounded down to tens and right-aligned in four places: 1234 shows as "1230"
            // and 45 as "  40".
            std::snprintf(text, sizeof text, "%4d", bp - bp % 10);
            p.DrawText(plate.x + 20, plate.y + 1, text, g.colours.black, g.colours.black);
        }
    }
    // Draws in the plain font, then puts the outlined font back for the other texts.
    useOutlinedFont(g, p);
}

void drawPrompt(Game& g, Platform& p) {
    const BattleState& b = g.battle;
    const Colours& c = g.colours;
    if (b.prompt == kPromptItemName) {
        // The item just used, by its name: "アイテム：イチゴジャム".
        if (b.promptItem >= 1 && b.promptItem <= 8) {
            char text[128];
            // Both texts are copied into std::string so that snprintf gets null-terminated
            // strings.
            std::snprintf(text, sizeof text,
                          std::string(g.texts(Msg("battle:item-used", "アイテム：%s"))).c_str(),
                          std::string(g.texts(itemNameMsg(b.promptItem))).c_str());
            // The name appears on the side of whoever used the item.
            p.DrawText(b.promptItemSide == kPlayerSide ? 60 : 495, 80, text, c.white, c.black);
        }
        return;
    }
    const PromptText* t = promptText(b.prompt);
    if (!t) return;
    drawMsg(g, p, t->x, t->y, t->text, t->transient ? c.yellow : c.white, c.black);
}

bool showsHelpHint(const Game& g) {
    switch (g.shell.sceneStep) {
    case kStepPreparation:
    case kStepMain:
    case kStepAttackItems:
    case kStepBlockChoice:
    case kStepBlockItems:
        return true;
    case kStepAttack:
        // During the attack step, the F1 hint is hidden once the turn is due to end.
        return g.battle.turnEndPending != 1;
    default:
        return false;
    }
}

// The captions of the pop-ups that cover the battle; false when the pop-up has none.
bool drawPopupCaption(Game& g, Platform& p) {
    const Colours& c = g.colours;
    switch (g.shell.modalState) {
    case kPopupAbilityBanner:
        // The ability banner's texts come from the card panel.
        drawCardPanelTexts(g, p);
        return true;
    case kPopupOpponentHand:
        drawMsg(g, p, 310, 30, Msg("battle:popup:hand", "ちなつちゃん情報！"), c.white, c.black);
        return true;
    case kPopupComRestoresItem:
    case kPopupPlayerRestoresItem:
    case kPopupItemRestored:
        drawMsg(g, p, 298, 80, Msg("battle:popup:restore", "サテライトサービス"), c.white, c.black);
        // The choice line appears only when the player picks the item.
        if (g.shell.modalState == kPopupPlayerRestoresItem)
            drawMsg(g, p, 214, 340,
                    Msg("battle:popup:restore-choice", "＜回復させるアイテムを選んで下さい＞"), c.yellow,
                    c.black);
        return true;
    case kPopupPlayerDestroysItem:
    case kPopupComDestroysItem:
    case kPopupItemDestroyed:
        drawMsg(g, p, 357, 80, Msg("battle:popup:destroy", "超能力"), c.white, c.black);
        if (g.shell.modalState == kPopupPlayerDestroysItem)
            drawMsg(g, p, 234, 340, Msg("battle:popup:destroy-choice", "＜破壊するカードを選んで下さい＞"),
                    c.yellow, c.black);
        return true;
    default:
        return false;
    }
}

// Steps a sheet of 2 columns and 10 rows of square frames; true when the last frame has been shown.
bool stepSheet(Sprite& s, int size) {
    // Frames go left column, right column, then the next row down, one frame a call. The call
    // after the last frame, at (size, 9 × size), returns true without moving.
    if (s.srcX == 0) {
        s.srcX = size;
        return false;
    }
    if (s.srcY >= 9 * size) return true;
    s.srcX = 0;
    s.srcY += size;
    return false;
}

void endLargeEffect(Game& g, Platform& p, Sprite& effect) {
    effect.srcX = effect.srcY = 0;
    effect.state = 0;
    const int step = g.shell.sceneStep;
    // Only the level-up and summon steps pause after the effect ends.
    if (step != kStepLevelUp && step != kStepSummon && step != kStepComMain && step != kStepComSummon) return;
    p.WaitMillis(300);
    // With voices on, the COM's main step adds 150 ms once, until voiceState leaves 2;
    // showAttackBanner sets it back to 0.
    if (step == kStepComMain && g.profile.voiceEnabled == 1 && g.battle.voiceState != 2) {
        p.WaitMillis(150);
        g.battle.voiceState = 2;
    }
}

// With the hints on: what a right click does where nothing on the screen shows the way on, and the
// turn-end button when it is the only way on. The line stands in the field's empty middle, above the
// hand.
void drawRightClickHint(Game& g, Platform& p) {
    const BattleState& b = g.battle;
    if (g.shell.modalState != kPopupNone) return;
    std::string_view hint;
    switch (g.shell.sceneStep) {
    case kStepAttack:
        // Shown when the player has no AP left and the turn is not already due to end.
        if (b.ap[kPlayerSide] == 0 && b.turnEndPending != 1) hint = comfortLineText(g, kHintTurnEndButton);
        break;
    case kStepPreparation:
        if (b.fieldCount[kPlayerSide] > 0) hint = g.texts(Msg("battle:hint:ready", "右クリック：準備完了"));
        break;
    case kStepAttackItems:
    case kStepBlockItems:
        hint = g.texts(Msg("battle:hint:no-item", "右クリック：アイテムを使わない"));
        break;
    case kStepBlockChoice:
        // No take-a-hit hint when the player must block and has no AT field.
        if (!(mustBlock(b) && b.atField[kPlayerSide] == 0))
            hint = g.texts(Msg("battle:hint:take-hit", "右クリック：ライフで受ける"));
        break;
    default:
        break;
    }
    if (hint.empty()) return;
    // Centred, but clear of the item cards, which rise to the hint's height when pointed at.
    const int width = shownWidth(g, p, hint);
    // Width 200 gives min(284, 240) = 240, so a wide hint moves left to end at 440.
    p.DrawText(std::min(384 - width / 2, kHintRightEnd - width), kHintY, hint, g.colours.yellow,
               g.colours.black);
}

// With the hints on, the pop-ups that wait for a click or close by a right click alone say so, below
// what they show.
void drawPopupHint(Game& g, Platform& p) {
    if (g.shell.modalState == kPopupOpponentHand)
        drawHint(g, p, kHintCloseByRightClick, 299, 440);
    else if (g.shell.modalState == kPopupAbilityBanner)
        drawHint(g, p, kHintClickToGoOn, 570, 298);
}

} // namespace

void drawBattleTexts(Game& g, Platform& p) {
    const BattleState& b = g.battle;
    const Colours& c = g.colours;
    // The help pop-up covers everything, so nothing is drawn.
    if (g.shell.modalState == kPopupHelp) return;
    // A pop-up with a caption shows only that caption and its hint, without BP numbers, prompts or
    // banners.
    if (drawPopupCaption(g, p)) {
        drawPopupHint(g, p);
        return;
    }
    drawBpNumbers(g, p);
    // AP recovery is hidden while the surrender or title question is asked.
    if (b.prompt != kPromptSurrender && b.prompt != kPromptReturnToTitle) {
        char text[64];
        const std::string recovery(g.texts(Msg("battle:ap-recovery", "AP回復:+%d")));
        std::snprintf(text, sizeof text, recovery.c_str(),
                      b.apRecoveryBase[kPlayerSide] + b.apRecoveryBonus[kPlayerSide]);
        p.DrawText(28, 55, text, c.white, c.black);
        std::snprintf(text, sizeof text, recovery.c_str(),
                      b.apRecoveryBase[kComSide] + b.apRecoveryBonus[kComSide]);
        p.DrawText(650, 55, text, c.white, c.black);
    }
    drawPrompt(g, p);
    if (b.banner > 0 && b.banner < int(std::size(kBanners)))
        drawMsg(g, p, kBanners[b.banner].x, kBanners[b.banner].y, kBanners[b.banner].text, c.white, c.black);
    // The F1 hint appears only with no pop-up open.
    if (g.shell.modalState == kPopupNone && showsHelpHint(g))
        p.DrawText(348, 82, "HELP:F1", c.yellow, c.black);
    if (g.comfort.hints) drawRightClickHint(g, p);
}

// Run each frame, so shadows and plates follow their cards through every move. The offsets differ
// per side and slot.
void layoutBattleFrame(Game& g) {
    BattleState& b = g.battle;
    static constexpr int kShadowDx[kSides] = {17, 13};
    static constexpr int kPlateDx[kSides][kFieldSlots] = {{40, 25, 31, 30}, {22, 37, 31, 32}};
    for (int side = 0; side < kSides; ++side) {
        for (int s = 0; s < kFieldSlots; ++s) {
            const Sprite& card = fieldCardSprite(g, side, s);
            Sprite& shadow = shadowSprite(g, side, s);
            shadow.x = card.x + kShadowDx[side];
            shadow.y = card.y + 157;
            Sprite& plate = plateSprite(g, side, s);
            plate.x = card.x + kPlateDx[side][s];
            plate.y = card.y + 172;
        }
    }
    // The digit sheet holds 0..9 per digit: values beyond two digits show as 99.
    auto& l1 = g.sprites.layer1;
    auto twoDigits = [&l1](int slot, int value) {
        const int v = std::clamp(value, 0, 99);
        // Each digit is 25 px wide in the sheet: AP 7 shows as 0 and 7, at srcX 0 and 175.
        l1[slot].srcX = (v / 10) * 25;
        l1[slot + 1].srcX = (v % 10) * 25;
    };
    twoDigits(kTurnDigitSlot, b.turnCount);
    twoDigits(kApDigitSlot, b.ap[kPlayerSide]);
    // The COM's AP digits are the two slots after the player's.
    twoDigits(kApDigitSlot + 2, b.ap[kComSide]);
    // Yellow messages stand for 50 frames.
    const PromptText* t = promptText(b.prompt);
    // promptTimer counts down only for transient prompts; white prompts stay until cleared
    // elsewhere.
    if (t && t->transient && --b.promptTimer < 1) {
        b.prompt = 0;
        b.promptTimer = 0;
    }
}

void animateEffects(Game& g, Platform& p) {
    auto& l6 = g.sprites.layer6;
    // The two large effects use 256 px frames and add 12 to their state each frame.
    for (int slot : {kHitEffectSlot, kPowerEffectSlot}) {
        Sprite& effect = l6[slot];
        if (effect.state == 0) continue;
        effect.state += 12;
        if (!stepSheet(effect, 256)) continue;
        endLargeEffect(g, p, effect);
        // The hit effect is put back at its usual place for the next showHitEffect.
        if (slot == kHitEffectSlot) {
            effect.x = 254;
            effect.y = 115;
        }
    }
    Sprite& flash = l6[kFlashEffectSlot];
    if (flash.state == 0) return;
    // The power sound plays only on the flash's first frame, and only outside an attack
    // resolution.
    if (flash.srcX == 0 && flash.srcY == 0 && g.battle.resolutionStep == 0)
        playBattleSound(g, p, kSoundPower);
    flash.state += 12;
    // The flash uses 175 px frames and simply switches off after its last one.
    if (stepSheet(flash, 175)) {
        flash.srcX = flash.srcY = 0;
        flash.state = 0;
    }
}

} // namespace lcq
