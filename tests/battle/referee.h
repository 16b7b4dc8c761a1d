#pragma once

#include <vector>

#include "tests/support/fights.h"
#include "tests/support/player.h"

namespace test_support {

/// Keeps a score sheet of its own, with none of the game's rules, and holds every action of a fight against it.
class Referee {
public:
    /// Call before the first turn.
    explicit Referee(const game::FightDragon_Auto& watched);

    /// Plays the fight to its end, and answers how many actions it took.
    int follow(Player& player, float frameSeconds = 0.05F);

private:
    struct Entry {
        game::FighterId id;
        int rarity, element, attack, speed, hp, maxHp;
        int energy = 50;
    };

    void check(const game::Move& move);
    Entry& nextToAct();
    Entry& entryOf(game::FighterId id);

    const game::FightDragon_Auto& fight;
    /// In turn order.
    std::vector<Entry> sheet;
    std::size_t turns = 0;
};

}  // namespace test_support
