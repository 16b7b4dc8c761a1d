/*
 * Checks the rules that decide a turn: who acts next, whom a skill hits or heals, and how fighters
 * are sized and placed. The functions work on plain teams of numbers, so no game is launched. A
 * fighter's index is its place in the team: 0 and 1 form the front row, the later ones the back
 * row, and a fighter with no hit points has fallen. Chance comes from a seeded generator that the
 * caller passes in, which makes each pick repeatable.
 */
#include "game/battle/turn_rules.h"

#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "game/battle/fight_rules.h"
#include "game/battle/turn_list.h"

namespace game {
namespace {

using testing::ElementsAre;
using Numbers = std::vector<int>;

// The maximum is 100 for everyone, so 100 means unhurt and 0 fallen.
Team withHitPoints(const Numbers& hitPoints) {
    Team team;
    for (const int hp : hitPoints) team.push_back({.hp = hp, .maxHp = 100});
    return team;
}

Numbers indexesOf(const std::vector<FighterId>& fighters) {
    Numbers indexes;
    for (const FighterId fighter : fighters) indexes.push_back(fighter.index);
    return indexes;
}

// The acting fighter is the first of the allies, so a healer finds itself at index 0.
Move moveOf(SkillType skill, const Numbers& allies, const Numbers& foes) {
    Random random(1);
    return chooseMove({Side::Own, 0}, skill, withHitPoints(allies), withHitPoints(foes), random);
}

// Speeds 70 and 60 go first. The three fighters at 50 follow in reverse of their loading order,
// opponents before own and own index 2 before 1.
TEST(TurnList, GoesBySpeedWithTiesToTheLaterAndSkipsTheFallen) {
    Team own{{1, 1, 60}, {1, 1, 50}, {1, 1, 50}};
    Team opponents{{1, 1, 50}, {1, 1, 70}};
    TurnList turns;
    turns.loadAllFighterList(own, opponents);
    for (const FighterId expected :
         {FighterId{Side::Opponent, 1}, {Side::Own, 0}, {Side::Opponent, 0}, {Side::Own, 2}, {Side::Own, 1}}) {
        EXPECT_EQ(turns.next(own, opponents), expected);
    }
    // Five turns use up the list, but the lap counts only once the next call starts over. That
    // call also passes by the fastest fighter, who has fallen by then.
    EXPECT_EQ(turns.fullLaps(), 0);

    opponents[1].hp = 0;
    EXPECT_EQ(turns.next(own, opponents), (FighterId{Side::Own, 0}));
    EXPECT_EQ(turns.fullLaps(), 1);
    EXPECT_EQ(turns.next(Team(3), Team(2)), std::nullopt);
}

TEST(Targets, TheFrontRowShieldsTheBackRow) {
    // The standing front fighters share 80 and each standing back fighter has 5. A fallen back
    // fighter's 5 goes to nobody, so the second sum is 95. Without a back row the front has the
    // full 100.
    EXPECT_THAT(targetWeights(withHitPoints({1, 1, 1, 1, 1, 1})), ElementsAre(40, 40, 5, 5, 5, 5));
    EXPECT_THAT(targetWeights(withHitPoints({0, 1, 1, 0, 1, 1})), ElementsAre(0, 80, 5, 0, 5, 5));
    EXPECT_THAT(targetWeights(withHitPoints({1})), ElementsAre(100));

    const Team foes = withHitPoints({0, 1, 1, 0, 1});
    Random dice(7);
    // The twin generator foretells each roll. This works only while chooseMove draws exactly one
    // number per pick, since one more or less would set the two apart.
    Random sameDice(7);
    for (int pick = 0; pick < 500; ++pick) {
        // The weights 0, 80, 5, 0, 5 add up to 90: rolls below 80 hit index 1, the next five index
        // 2, the rest index 4.
        const unsigned roll = sameDice.next() % 90;
        const FighterId expected{Side::Own, roll < 80 ? 1 : roll < 85 ? 2 : 4};
        ASSERT_THAT(chooseMove({Side::Opponent, 0}, SkillType::None, {}, foes, dice).targets, ElementsAre(expected));
    }
}

// A volley hits everyone standing in the back row, or the front row if the back is empty. A sweep
// hits the front row, and once that has fallen, the first two standing behind it, so index 5 is
// spared.
TEST(Targets, RangersAndAssassinsHitARow) {
    const struct {
        SkillType skill;
        Numbers foes;
        Numbers targets;
    } cases[] = {
        {SkillType::Volley, {1, 1, 1, 0, 1, 1}, {2, 4, 5}},
        {SkillType::Volley, {1, 1, 0, 0}, {0, 1}},
        {SkillType::Sweep, {0, 1, 1, 1}, {1}},
        {SkillType::Sweep, {0, 0, 0, 1, 1, 1}, {3, 4}},
        {SkillType::Sweep, {0, 0, 0}, {}},
        {SkillType::Smash, {}, {}},
    };
    for (const auto& [skill, foes, targets] : cases) EXPECT_EQ(indexesOf(moveOf(skill, {1}, foes).targets), targets);
}

TEST(Healing, ReachesTheHealerAndAMagesFirstTwoWoundedAllies) {
    const Numbers allies{100, 50, 0, 100, 99, 10};
    // The healer counts even when unhurt. Index 2 has fallen, 3 is unhurt, and 5 comes too late
    // although it is hurt worst, because allies are taken in order.
    EXPECT_THAT(indexesOf(moveOf(SkillType::Spell, allies, {1}).healed), ElementsAre(0, 1, 4));
    EXPECT_THAT(indexesOf(moveOf(SkillType::Prayer, allies, {1}).healed), ElementsAre(0));
    EXPECT_THAT(moveOf(SkillType::Smash, allies, {1}).healed, ElementsAre());

    EXPECT_EQ(healAmount(Side::Own, {1, 55}), 16);
    EXPECT_EQ(healAmount(Side::Opponent, {1, 55}), 11);
    // A heal stops at the maximum, and here just 5 points are missing.
    EXPECT_EQ(healAmount(Side::Own, {50, 55}), 5);
}

TEST(FightRules, BossesSizesAndBars) {
    EXPECT_TRUE(isBossBattle(FightMode::Campaign, 5, 2));
    EXPECT_FALSE(isBossBattle(FightMode::Campaign, 5, 3));
    EXPECT_FALSE(isBossBattle(FightMode::Campaign, 4, 1));
    EXPECT_FALSE(isBossBattle(FightMode::Tower, 1094, 1));
    EXPECT_THAT((std::vector{opponentSizeUp(4, 1), opponentSizeUp(5, 1), opponentSizeUp(5, 2), opponentSizeUp(5, 3)}),
                ElementsAre(1, 1.5F, 1.3F, 1));

    std::vector<float> factors;
    // Each limit belongs to the larger factor: 200 still gives 0.85, and 201 gives 0.7.
    for (const int size : {100, 101, 200, 201, 300, 301}) factors.push_back(getScalePercentage(size));
    EXPECT_THAT(factors, ElementsAre(1, 0.85F, 0.85F, 0.7F, 0.7F, 0.6F));
    // 3 of 50 is 6 percent but shows as 10, so a living fighter's bar doesn't look empty; 66.7 is
    // cut to 66.
    EXPECT_THAT((Numbers{lifePercent(0, 50), lifePercent(3, 50), lifePercent(2, 3)}), ElementsAre(0, 10, 66));
}

TEST(FightRules, OpponentsMirrorThePlayersSlots) {
    // The odd height shows whether halves survive: a lone opponent stands at 1001 / 2 - 100, which
    // is 400.5.
    const Size window{2000, 1001};
    EXPECT_EQ(getOwnedDragonPositionForIndex(2, window, 2), (Vec2{440, 820}));
    EXPECT_EQ(getOwnedDragonPositionForIndex(6, window, 2), (Vec2{1000, 380}));
    EXPECT_EQ(getOpponentDragonPositionForIndex(0, 2, window, 2), (Vec2{1280, 180}));
    EXPECT_EQ(getOpponentDragonPositionForIndex(0, 1, window, 2), (Vec2{1280, 400.5F}));
}

}  // namespace
}  // namespace game
