/*
 * Keeps its own tally of a fight and checks the game against it. The constructor copies the
 * fighters' starting values, and from then on the tally changes only by the rules written here,
 * never by reading the arena. For each resolved hit, follow has check work out the action from the
 * fighter whose turn it is and the targets that the game chose, then compare everyone.
 */
#include "tests/battle/referee.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/battle/elements.h"
#include "game/data/rows/db_element_factor.h"

namespace test_support {

using namespace game;

Referee::Referee(const FightDragon_Auto& watched) : fight(watched) {
    for (const FighterId id : fight.arena.everyone()) {
        const FighterObjects& fighter = fight.arena[id];
        const DBProductInfo& species = fighter.creature.productInfo;
        // Inserting at the front reverses the order, and the stable sort keeps it among equals. Of
        // two fighters with the same speed, the one listed later in the arena acts first.
        sheet.insert(sheet.begin(), {id, species.rarity, species.element, fighter.stats.attack, fighter.stats.speed,
                                     fighter.hp, fighter.maxHp});
    }
    std::ranges::stable_sort(sheet, std::greater{}, &Entry::speed);
}

int Referee::follow(Player& player, float frameSeconds) {
    constexpr float kLongestAction = 8;
    int actions = 0;
    while (!testing::Test::HasFailure()) {
        EXPECT_TRUE(
            player.waitUntil([this] { return fight.hitResolved || fight.fightOver; }, kLongestAction, frameSeconds));
        if (fight.fightOver) break;
        SCOPED_TRACE("action " + std::to_string(++actions));
        check(fight.currentMove);
        // The flag must clear before the next round, or the same hit would be checked twice.
        EXPECT_TRUE(player.waitUntil([this] { return !fight.hitResolved; }, kLongestAction, frameSeconds));
    }
    return actions;
}

void Referee::check(const Move& move) {
    Entry& actor = nextToAct();
    ASSERT_EQ(move.actor, actor.id);
    // Decided before any energy changes, since the whole action depends on it.
    const bool charged = actor.energy >= 100;
    const auto uses = [&](FighterClass skill) { return charged && actor.rarity == toInt(skill); };

    const int strength = app().fightBattleId <= 5 ? 2 : 3;
    for (const FighterId id : move.targets) {
        Entry& target = entryOf(id);
        ASSERT_TRUE(id.side != actor.id.side && target.hp > 0);
        // The catalogue's factors are whole quarters, so this sum needs no floating point.
        const int quarters = static_cast<int>(DBElementFactor::create(actor.element, target.element).factor * 4);
        // Adding 2 before dividing by 4 rounds to the nearest: attack 9, 5 quarters and strength 3
        // make 135, and 137 / 4 gives 34. A warrior's skill makes that 51, a ranger's 25, both
        // rounded down.
        int damage = std::max(10, (actor.attack * quarters * strength + 2) / 4);
        if (uses(FighterClass::Warrior)) damage = damage * 3 / 2;
        if (uses(FighterClass::Ranger)) damage = damage * 3 / 4;
        target.hp = std::max(0, target.hp - damage);
        target.energy += 30;
    }
    EXPECT_TRUE(move.targets.size() == 1 || uses(FighterClass::Ranger) || uses(FighterClass::Assassin));
    EXPECT_EQ(!move.healed.empty(), uses(FighterClass::Mage) || uses(FighterClass::Priest));
    for (const FighterId id : move.healed) {
        Entry& ally = entryOf(id);
        // The player's side heals by 30 percent and the opponents by 20, up to the maximum: of 205
        // hit points that is 61 or 41.
        ally.hp = std::min(ally.maxHp, ally.hp + (id.side == Side::Own ? ally.maxHp * 3 / 10 : ally.maxHp / 5));
    }
    actor.energy = charged ? 0 : actor.energy + 50;

    // Compares everyone and not only those in the move, so a change to a bystander is found too.
    for (const Entry& entry : sheet) {
        const FighterObjects& fighter = fight.arena[entry.id];
        EXPECT_EQ(fighter.hp, entry.hp) << fighter.body->getName();
        EXPECT_EQ(fighter.skillEnergy, entry.energy) << fighter.body->getName();
    }
}

// Goes round the sheet by speed and passes over the dead. The count carries on from call to call,
// so call it once per action, and only while someone on the sheet is alive.
Referee::Entry& Referee::nextToAct() {
    while (sheet[turns % sheet.size()].hp <= 0) ++turns;
    return sheet[turns++ % sheet.size()];
}

Referee::Entry& Referee::entryOf(FighterId id) {
    // The id must be on the sheet, as the result is used without a check.
    return *std::ranges::find(sheet, id, &Entry::id);
}

}  // namespace test_support
