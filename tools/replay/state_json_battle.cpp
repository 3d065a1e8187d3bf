// The battle, the shell variables and the profile as JSON, both ways: the `set` command changes one
// integer by writing the section out, changing the value and reading the section back.
#include "state/game.h"
#include "state_sections.h"

namespace lcq::replay {

namespace {

using nlohmann::json;

// clang-format off
#define LCQ_CARD_FIELDS(X) \
    X(number) X(series) X(level) X(cost) X(bp) X(bpLv1) X(bpLv2) X(abilityLv1) X(abilityLv2) X(cardState) X(tiredTurns)
// Each X-macro list names its fields once, so the writer and the reader below use the same keys. A
// field added to a list is both written and read, with the key spelled by #f as the field's own
// name.
#define LCQ_ITEM_FIELDS(X) X(number) X(kind) X(used)
#define LCQ_BATTLE_PER_SIDE(X) \
    X(ap) X(life) X(apRecoveryBase) X(apRecoveryBonus) X(charactersLeft) X(fieldCount) X(atField) \
    X(growthEnabled) X(halfLevelUpCost) X(summonAnim)
#define LCQ_BATTLE_SCALARS(X) \
    X(comHandLeft) X(activeSide) X(turnCount) X(stepIndex) X(playerSlot) X(comSlot) X(resolutionStep) \
    X(abilityState) X(pendingDestroyedAbility) X(pendingDestroyedNumber) X(pendingDestroyedLevel) \
    X(lastDestroyedSeries) X(turnEndPending) X(itemsBarred) X(lancePierce) X(secondAttackDone) \
    X(emergencySummon) X(comSummonRefused) X(itemView) X(victimSlot) X(prompt) X(promptTimer) X(banner) \
    X(bannerBlink) X(voiceState) X(summonFrame) X(promptItem) X(promptItemSide)
#define LCQ_SHELL_FIELDS(X) \
    X(currentScene) X(sceneStep) X(modalState) X(sceneCounter) X(quitRequested) X(mouseHeld) X(keyLatch) \
    X(frameSleepMs) X(flipTimeSum) X(mouseX) X(mouseY) X(battleMode) X(stageIndex)
#define LCQ_PROFILE_FIELDS(X) \
    X(tournamentLevel) X(points) X(wpBalance) X(stampCount) X(comLevel) X(bgmEnabled) X(voiceEnabled) X(patCount)
// clang-format on

json cardJson(const CharacterCard& c) {
    json j;
// For the card list this expands to j["number"] = c.number; j["series"] = c.series; and so on, one
// line per field.
#define X(f) j[#f] = c.f;
    LCQ_CARD_FIELDS(X)
#undef X
    return j;
}

void cardFromJson(CharacterCard& c, const json& j) {
// at() throws when a key is missing, so every listed field must be present in the JSON. Each value
// is read as a 32-bit integer.
#define X(f) c.f = j.at(#f).get<std::int32_t>();
    LCQ_CARD_FIELDS(X)
#undef X
}

json itemJson(const ItemCard& c) {
    json j;
#define X(f) j[#f] = c.f;
    LCQ_ITEM_FIELDS(X)
#undef X
    return j;
}

void itemFromJson(ItemCard& c, const json& j) {
#define X(f) c.f = j.at(#f).get<std::int32_t>();
    LCQ_ITEM_FIELDS(X)
#undef X
}

// [[player's], [COM's]] of cards.
template <typename Card, std::size_t N, typename ToJson>
json sidesJson(const PerSide<std::array<Card, N>>& sides, ToJson toJson) {
    // The outer array has one entry per side, in PerSide order.
    json out = json::array();
    for (const auto& side : sides) {
        json cards = json::array();
        for (const Card& c : side)
            cards.push_back(toJson(c));
        out.push_back(cards);
    }
    return out;
}

template <typename Card, std::size_t N, typename FromJson>
void sidesFromJson(PerSide<std::array<Card, N>>& sides, const json& j, FromJson fromJson) {
    // Reads exactly N cards per side by index. A shorter array makes at() throw, and any extra
    // elements are ignored.
    for (std::size_t s = 0; s < sides.size(); ++s)
        for (std::size_t k = 0; k < N; ++k)
            fromJson(sides[s][k], j.at(s).at(k));
}

} // namespace

json battleJson(const Game& g) {
    const BattleState& b = g.battle;
    json j;
    j["hand"] = sidesJson(b.hand, cardJson);
    j["field"] = sidesJson(b.field, cardJson);
    j["items"] = sidesJson(b.items, itemJson);
#define X(f) j[#f] = b.f;
    LCQ_BATTLE_PER_SIDE(X)
    LCQ_BATTLE_SCALARS(X)
#undef X
    j["sceneStep"] = g.shell.sceneStep;
    // Along with sceneStep, these values live outside BattleState but travel in the battle
    // section, so battleFromJson restores them together with it.
    j["modalState"] = g.shell.modalState;
    j["comLevel"] = g.profile.comLevel;
    j["opponentCode"] = g.match.opponentCode;
    return j;
}

void battleFromJson(Game& g, const json& j) {
    BattleState& b = g.battle;
    sidesFromJson(b.hand, j.at("hand"), cardFromJson);
    sidesFromJson(b.field, j.at("field"), cardFromJson);
    sidesFromJson(b.items, j.at("items"), itemFromJson);
// get_to converts each value into the field's own type, whereas the cards above are read as int32.
#define X(f) j.at(#f).get_to(b.f);
    LCQ_BATTLE_PER_SIDE(X)
    LCQ_BATTLE_SCALARS(X)
#undef X
    g.shell.sceneStep = j.at("sceneStep").get<std::int32_t>();
    g.shell.modalState = j.at("modalState").get<std::int32_t>();
    g.profile.comLevel = j.at("comLevel").get<std::int32_t>();
    g.match.opponentCode = j.at("opponentCode").get<std::int32_t>();
}

json shellJson(const Game& g) {
    json j;
#define X(f) j[#f] = g.shell.f;
    LCQ_SHELL_FIELDS(X)
#undef X
    return j;
}

void shellFromJson(Game& g, const json& j) {
// Every shell field, including the scene and the mouse position, must be present, or at() throws
// before the remaining fields are read.
#define X(f) j.at(#f).get_to(g.shell.f);
    LCQ_SHELL_FIELDS(X)
#undef X
}

json profileJson(const Game& g) {
    json j;
#define X(f) j[#f] = g.profile.f;
    LCQ_PROFILE_FIELDS(X)
#undef X
    return j;
}

void profileFromJson(Game& g, const json& j) {
// Keys not in the list are ignored, so only the eight listed profile values can be changed this
// way.
#define X(f) j.at(#f).get_to(g.profile.f);
    LCQ_PROFILE_FIELDS(X)
#undef X
}

} // namespace lcq::replay
