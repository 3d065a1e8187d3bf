#pragma once
// The fixed texts of every card and the text lines of the card information panels and the ability
// banner. The lines are filled when a panel opens and drawn every frame while it is open.
#include "cards/card_types.h"
#include "cards/texts.h"

#include <array>
#include <string>
#include <string_view>

namespace lcq {

// The text lines of the open panel or banner, UTF-8. An empty line holds the single space " ".
struct PanelTexts {
    std::string numberLine = " ";
    std::string nameLine = " ";
    std::string kindLine = " "; // the series label of a character, the kind label of an item
    std::string costLine = " ";
    std::string bpLv1Line = " ";
    std::string bpLv2Line = " ";
    std::string rarityLine = " ";
    std::string abilityLine = " ";
    // A character's description lines; an item's effect lines 1..3 and target line 1 (line 4).
    std::array<std::string, 4> descriptionLines{" ", " ", " ", " "};
    std::string sixthLine = " "; // a character's trigger text, an item's second target line
    std::string ownerLine = " "; // the ability banner's "ＰＬＡＹＥＲ" or "ＣＯＭ"
};

// A character card's name and its ability's name as the card prints it (full width), and an item
// card's name; empty for a number the catalogue does not have. The *Msg forms give the text to
// show in the player's language.
std::string_view characterName(int number);
std::string_view abilityName(int number);
std::string_view itemName(int number);
Msg characterNameMsg(int number);
Msg abilityNameMsg(int number);
Msg itemNameMsg(int number);
Msg seriesLabelMsg(int series);
Msg itemKindLabelMsg(int kind);

// The series label: "属性： ＲＳ", "属性： ＧＶ", "属性： ＲＳ２"; "属性： " for any other series.
std::string_view seriesLabel(int series);
// The item kind label: 0 "属性： ＭＡ", 1 "属性： Ｍ（メイン）", 2 "属性： Ａ（アタック）", other "属性：
// Ｅ".
std::string_view itemKindLabel(int kind);

// Name line, ability line with its prefix, description lines 1..4, trigger text and rarity line of a
// character card. Card 1's ability is written in half-width letters here.
void setCardTexts(PanelTexts& texts, int number);
// Name line, effect lines, target lines and kind label of an item card.
void setItemTexts(PanelTexts& texts, int number);
// The bare ability name (card 1 in full-width letters) and description lines 1..4, for the banner.
void setAbilityTexts(PanelTexts& texts, int number);

// Every line of the character information panel: number, series, cost, both BP lines (card 12 at
// LV1 shows a bar instead of its LV2 BP of 0), then the card's texts.
void setCharacterPanelTexts(PanelTexts& texts, const CharacterCard& card);
// Every line of the item information panel: the number line, then the item's texts.
void setItemPanelTexts(PanelTexts& texts, int number);
// Every line of the ability banner: the owner (side 0 the player, 1 the COM), then the ability texts.
void setAbilityBannerTexts(PanelTexts& texts, int side, int number);

// The same in the language of `tr`; a translation of several lines is wrapped into the lines the
// panel has, measured by `measure`. The forms above give the Japanese.
void setCardTexts(PanelTexts& texts, int number, const Texts& tr, const TextMeasure& measure);
void setItemTexts(PanelTexts& texts, int number, const Texts& tr, const TextMeasure& measure);
void setAbilityTexts(PanelTexts& texts, int number, const Texts& tr, const TextMeasure& measure);
void setCharacterPanelTexts(PanelTexts& texts, const CharacterCard& card, const Texts& tr,
                            const TextMeasure& measure);
void setItemPanelTexts(PanelTexts& texts, int number, const Texts& tr, const TextMeasure& measure);
void setAbilityBannerTexts(PanelTexts& texts, int side, int number, const Texts& tr,
                           const TextMeasure& measure);

} // namespace lcq
