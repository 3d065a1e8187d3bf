#pragma once
// Every variable of one battle in one plain record. Per-side values are arrays indexed by
// BattleSide: [player, COM]. The battle's step and pop-up are the shell's sceneStep and modalState.
#include "cards/card_types.h"

#include <array>
#include <cstdint>

namespace lcq {

enum BattleSide : std::int32_t { kPlayerSide = 0, kComSide = 1 };

inline constexpr int kSides = 2;
inline constexpr int kHandCards = 7;
inline constexpr int kFieldSlots = 4;
inline constexpr int kBattleItems = 3;
inline constexpr int kNoSlot = 4; // playerSlot / comSlot: nobody blocks, the hit goes to the life

// cardState of a character in battle.
enum CardState : std::int32_t {
    kCardNone = 0,       // empty slot, or a hand card still in the hand
    kCardReady = 1,      // in play and ready
    kCardTired = 2,      // in play and tired
    kCardActing = 3,     // the chosen attacker, or the player's chosen blocker
    kCardComBlocker = 4, // the COM's chosen blocker
    kCardBound = 9,      // bound-tired next to card 17 (card 18's ability)
};

template <typename T> using PerSide = std::array<T, kSides>;

struct BattleState {
    PerSide<std::array<CharacterCard, kHandCards>> hand{}; // deck order; summoned cards stay, marked 1
    PerSide<std::array<CharacterCard, kFieldSlots>> field{};
    PerSide<std::array<ItemCard, kBattleItems>> items{};
    PerSide<std::int32_t> ap{5, 5};
    PerSide<std::int32_t> life{3, 3};
    PerSide<std::int32_t> apRecoveryBase{2, 2};
    PerSide<std::int32_t> apRecoveryBonus{};
    PerSide<std::int32_t> charactersLeft{7, 7};
    PerSide<std::int32_t> fieldCount{};
    std::int32_t comHandLeft = 0;
    PerSide<std::int32_t> atField{};
    PerSide<std::int32_t> growthEnabled{};
    PerSide<std::int32_t> halfLevelUpCost{};
    std::int32_t activeSide = 0;
    std::int32_t turnCount = 0;
    std::int32_t stepIndex = 0; // per-step counter, chosen hand/item index, or the step to return to
    std::int32_t playerSlot = 0;
    std::int32_t comSlot = 0;
    std::int32_t resolutionStep = 0;
    std::int32_t abilityState = 0;
    std::int32_t pendingDestroyedAbility = 0; // 0 none, 1 the player's, 2 the COM's
    std::int32_t pendingDestroyedNumber = 0;  // that card's number and level
    std::int32_t pendingDestroyedLevel = 0;
    std::int32_t lastDestroyedSeries = 0;
    std::int32_t turnEndPending = 0;
    std::int32_t itemsBarred = 0;
    std::int32_t lancePierce = 0;
    std::int32_t secondAttackDone = 0;
    std::int32_t emergencySummon = 0;
    std::int32_t comSummonRefused = 0;
    PerSide<std::array<std::int32_t, kFieldSlots>> summonAnim{}; // 0 idle, 1 flip, 2 unfold, 3 ability
    std::int32_t itemView = 0;
    std::int32_t victimSlot = 0;
    std::int32_t prompt = 0;
    std::int32_t promptTimer = 0;
    std::int32_t banner = 0;
    std::int32_t bannerBlink = 0;
    std::int32_t voiceState = 0;

    // Working values of the battle's own machinery.
    std::int32_t summonFrame = 0;    // frames the summon picture has stood before it flips
    std::int32_t promptItem = 0;     // the item named by prompt 31
    std::int32_t promptItemSide = 0; // whose item it was: the text stands on that side
    std::int32_t dimImage = -1;      // the overlay's dim picture, restored after the ability banner
    std::int32_t abilityBackImage = -1;
    std::int32_t flashImage = -1; // the flash effect's own picture, restored after a borrower
    std::array<std::int32_t, kHandCards> handFieldImages{}; // the player's field pictures, by hand card
};

} // namespace lcq
