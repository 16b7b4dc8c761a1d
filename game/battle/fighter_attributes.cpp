#include "game/battle/fighter_attributes.h"

#include "engine/base/numbers.h"
#include "game/data/growth.h"
#include "game/data/product_data.h"

namespace game {
namespace {

constexpr FighterAttributes kStandIn{.attack = 100, .defence = 70, .hp = 90, .speed = 50};

// Defence 30 and health 120 give 150. Adding in long long keeps large values from overflowing
// before saturate() narrows them.
Stats withDefenceAsHealth(Stats stats) {
    stats.health = saturate(static_cast<long long>(stats.defence) + stats.health);
    return stats;
}

FighterAttributes snapshot(const ProductData* creature, const Stats& stats) {
    return {creature, stats.power, stats.attack, stats.defence, stats.health, stats.speed};
}

}  // namespace

FighterAttributes FighterAttributes::create(const ProductData* creature) {
    if (creature == nullptr) return kStandIn;
    return snapshot(creature, withDefenceAsHealth(creature->myFighter));
}

FighterAttributes FighterAttributes::create(const ProductData* creature, int level) {
    if (creature == nullptr) return kStandIn;
    // Folding comes before growth, so the hit points take in the stored defence, not the grown
    // one.
    const Stats stored = withDefenceAsHealth(creature->myFighter);
    return snapshot(creature, grownToLevel(stored, creature->productInfo.rarity, level));
}

}  // namespace game
