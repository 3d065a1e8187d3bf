// The member's card: the join date and the player's record, formatted once when the card opens.
#include "cards/catalogue.h"
#include "engine/assets.h"
#include "engine/game_texts.h"
#include "engine/save_startup.h"
#include "engine/scene_machine.h"
#include "engine/sprite.h"
#include "platform/platform.h"
#include "save/save_data.h"
#include "shop/shop_parts.h"
#include "shop/shop_scenes.h"
#include "state/game.h"

#include <cstdio>

namespace lcq {

namespace {

// Where each line stands and its colour, in the order of ShopState::memberLines.
struct MemberLinePlace {
    int x, y;
    Color Colours::*colour;
};

// clang-format off
constexpr MemberLinePlace kMemberLinePlaces[kMemberLineCount] = {
    {290,  90, &Colours::yellow}, // 0 join date
    {270, 120, &Colours::white},  // 1 battles, wins, losses
    {270, 140, &Colours::white},  // 2 rank S
    {327, 160, &Colours::white},  // 3 rank A
    {327, 180, &Colours::white},  // 4 rank B
    {327, 200, &Colours::white},  // 5 rank C
    {327, 220, &Colours::white},  // 6 rank D
    {270, 250, &Colours::white},  // 7 character cards owned
    {270, 270, &Colours::white},  // 8 item cards owned
    {270, 290, &Colours::white},  // 9 cards drawn from the capsule machine
    {270, 310, &Colours::white},  // 10 battles the COM learned
    {270, 340, &Colours::white},  // 11 points earned in battles
    {270, 360, &Colours::white},  // 12 duplicate points received
};
// clang-format on

// The rank lines after the first name only the rank.
constexpr Msg kRankFormats[kRankCount] = {Msg("member:rank:S", "評価　Ｓ %4d回"),
                                          Msg("member:rank:A", "Ａ %4d回"), Msg("member:rank:B", "Ｂ %4d回"),
                                          Msg("member:rank:C", "Ｃ %4d回"), Msg("member:rank:D", "Ｄ %4d回")};

enum MembersStep { kMembersFadingIn = 0, kMembersShown = 1 };

// Without a statistics file the record reads as all zero.
void formatMemberLines(Game& g) {
    auto& lines = g.shop.memberLines;
    const JoinDate joined = loadJoinDate(saveFolder());
    const PlayerStats stats = loadStats(saveFolder()).value_or(PlayerStats{});
    const CatalogueLimits limits = loadCatalogueLimits(saveFolder());
    auto line = [&lines](int i) { return lines[i].data(); };
    // Each format is a literal or the catalogue's text, both ending in a zero byte.
    auto format = [&g](const Msg& m) { return g.texts(m).data(); };
    constexpr std::size_t n = kMemberLineLength;
    std::snprintf(line(0), n, format(Msg("member:joined", "入会日　20%02d/%02d/%02d")), joined.year,
                  joined.month, joined.day);
    std::snprintf(line(1), n, format(Msg("member:record", "成績　%d戦%d勝%d敗")), stats.wins + stats.losses,
                  stats.wins, stats.losses);
    for (int r = 0; r < kRankCount; ++r)
        std::snprintf(line(2 + r), n, format(kRankFormats[r]), stats.rankCounts[r]);
    std::snprintf(line(7), n, format(Msg("member:characters", "キャラカード　 %2d/%2d枚")),
                  stats.characterCardsOwned, limits.values[kLimitCharacterTotal]);
    std::snprintf(line(8), n, format(Msg("member:items", "アイテムカード %2d/%2d枚")), stats.itemCardsOwned,
                  limits.values[kLimitItemTotal]);
    std::snprintf(line(9), n, format(Msg("member:drawn", "カード購入枚数　%d枚")), stats.cardsDrawn);
    std::snprintf(line(10), n, format(Msg("member:learned", "学習回数　%d回")), stats.learnedCount);
    std::snprintf(line(11), n, format(Msg("member:points", "累計獲得ポイント 　%4dp")), stats.pointsEarned);
    std::snprintf(line(12), n, format(Msg("member:duplicates", "累計ダブリポイント %4dwp")),
                  stats.duplicatePointsReceived);
}

} // namespace

void enterMembersCard(Game& g, Platform& p) {
    p.SetFontType(1);
    g.shell.outlinedFont = 1;
    formatMemberLines(g);
    if (!loadBackdrop(g, p, "DATA\\bg13")) return;
    loadFadeSheet(g, p);
}

void updateMembersCard(Game& g, Platform&) {
    if (g.shell.sceneStep == kMembersFadingIn && stepFadeIn(g.sprites.layer4[kFadeSlot], 10))
        g.shell.sceneStep = kMembersShown;
}

void drawMembersCardTexts(Game& g, Platform& p) {
    if (g.shell.sceneStep != kMembersShown) return;
    useOutlinedFont(g, p);
    for (int i = 0; i < kMemberLineCount; ++i) {
        const MemberLinePlace& place = kMemberLinePlaces[i];
        p.DrawText(place.x, place.y, g.shop.memberLines[i].data(), g.colours.*place.colour, g.colours.black);
    }
}

void onMembersCardRightClick(Game& g, Platform& p) {
    if (g.shell.sceneStep != kMembersShown) return;
    playEffect(p, "SE\\21");
    changeScene(g, p, kSceneShopHub);
}

} // namespace lcq
