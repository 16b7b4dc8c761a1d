/*
 * Compile-time tuning values behind static functions, so that callers share one number instead of
 * repeating it.
 */
#pragma once

#include "game/app/ids.h"

namespace game {

struct DBFighterInfo;

/// Fixed tuning numbers that several features share.
struct TagManager {
    // In percent: the rarity factor divides it by 100, so 100 leaves that bonus unchanged.
    static constexpr int rarityFactorMultiplier() { return 100; }
    // The species is ignored, so a forward declaration is enough here.
    static constexpr int getAdultAgeLevelOf(const DBFighterInfo& /*species*/) { return 11; }
    static constexpr int getLegendaryAgeLevelOf(const DBFighterInfo& /*species*/) { return 21; }
    static constexpr ResourceId towerOblivionRewardType() { return ResourceId::EvoMaterials; }
    static constexpr int towerOblivionRewardAmount() { return 5; }
    static constexpr int maxNuserySlot() { return 3; }
    static constexpr bool isNurseryUnlockEnable() { return true; }
};

}  // namespace game
