#pragma once

#include <vector>

#include "game/battle/fight_dragon_auto.h"

/// Straight into a fight, past the map and team selection.
namespace test_support {

struct Recruit {
    int species = 0;
    int level = 1;
};

struct Lineup {
    std::vector<Recruit> own{};
    std::vector<Recruit> opponents{};
    game::FightMode mode = game::FightMode::Campaign;
    /// Of the campaign; the other modes go by their own number.
    int battle = 1;
};

/// Gives the player new creatures as the mode's whole team, and writes the opponents and the fight inputs.
void prepareFight(const Lineup& lineup);
/// The same, and opens the fight. Its first turn is half a second away.
game::FightDragon_Auto& openFight(const Lineup& lineup);

/// Six against six of every class, about evenly matched.
[[nodiscard]] Lineup fullLineup();

}  // namespace test_support
