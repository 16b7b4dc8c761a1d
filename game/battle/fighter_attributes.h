#pragma once

namespace game {

struct ProductData;

/// A snapshot of one fighter's stats. Defence does nothing in a fight but add to the hit points.
struct FighterAttributes {
    static FighterAttributes create() { return {}; }
    /// The stats of the creature's fighter row; a stand-in's without a creature.
    static FighterAttributes create(const ProductData* creature);
    /// Those stats, taken as level 1 and grown to `level`. On the way only health adds hit points.
    static FighterAttributes create(const ProductData* creature, int level);

    const ProductData* creature = nullptr;
    int power = 0;
    int attack = 0;
    int defence = 0;
    int hp = 0;
    int speed = 0;
};

}  // namespace game
