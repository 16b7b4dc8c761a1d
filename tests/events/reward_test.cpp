/*
 * Follows creature rewards from the stored queue into the player's collection. The queue is one
 * setting, a text of kind and id pairs joined by semicolons, and the panel shows its entries as
 * cards. Creatures enter the save when the cards are confirmed or closed, and their entries leave
 * the queue then, so the creature count and the queue text are checked together. The last two
 * tests cover the goal boxes, which can follow such a reward.
 */
#include <gmock/gmock.h>

#include "engine/io/settings.h"
#include "game/data/rows/db_product_info.h"
#include "game/events/daily_bonus_panel.h"
#include "game/events/reward_collect_panel.h"
#include "game/events/show_goal.h"
#include "game/village/game_hud.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using test_support::containing;
using test_support::Player;
using test_support::setAmount;
using test_support::tapBuilding;
using test_support::Target;
using test_support::Veteran;

constexpr int kBumbulb = 3101;
constexpr int kThunderox = 3104;

std::string storedQueue() {
    return settings().getString(kKeyRewardDetailsGacha);
}

int creatureCount(const Player& player) {
    return player.queryInt("SELECT count(*) FROM my_product");
}

// Adds to whatever is already queued, so a second call before the cards are closed extends the
// same queue.
void award(const std::vector<int>& species) {
    for (const int id : species) RewardCollectPanel::addRewardInGacha(QueuedReward::kCreature, id);
    openPanel(PanelId::RewardQueue);
}

TEST(RewardQueue, KeepsItsOrderAndRemovesOnlyTheFirstEqualEntry) {
    const Veteran player;
    for (const int id : {2823, 2348, 2823}) RewardCollectPanel::addRewardInGacha(-2, id);
    // Kind and id must both match, so this removes nothing.
    RewardCollectPanel::removeRewardFromGacha(-1, 2348);
    EXPECT_EQ(storedQueue(), "-2,2823;-2,2348;-2,2823");
    // Two entries equal this one. The first goes, and the others keep their order.
    RewardCollectPanel::removeRewardFromGacha(-2, 2823);
    EXPECT_EQ(storedQueue(), "-2,2348;-2,2823");
}

TEST(RewardCards, ACreatureIsCreatedOnlyWhenConfirmed) {
    Veteran player;
    const int before = creatureCount(player);
    award({kThunderox});
    // The button must still be missing at 1.2 seconds, while the creature is being revealed.
    player.wait(1.2F);
    EXPECT_FALSE(player.sees("OK"));
    player.wait(0.2F);
    player.picture("reward-one");
    EXPECT_FALSE(player.sees("Arrow"));
    EXPECT_EQ(creatureCount(player), before);

    player.tap("OK");
    EXPECT_EQ(creatureCount(player), before + 1);
    EXPECT_EQ(player.queryInt("SELECT productid FROM my_product ORDER BY my_productid DESC"), kThunderox);
    EXPECT_EQ(storedQueue(), "");
    EXPECT_EQ(player.find<StorePanel>(), nullptr);
}

TEST(RewardCards, SevenCardsSpreadOverTwoRows) {
    Veteran player;
    award({kBumbulb, 2847, 2823, 2348, kThunderox, 2963, kBumbulb});
    player.wait(5.9F);
    player.picture("reward-revealing");
    player.waitFor("OK");
    player.wait(0.3F);
    player.picture("reward-seven");

    const std::vector<Node*> icons = player.findAll("imgIconSpr");
    ASSERT_EQ(icons.size(), 7U);
    // A row holds five cards: the fifth shares the first one's height, and the sixth starts the
    // next row at the first one's x.
    const auto placeOf = [&](int card) { return icons[card]->getParent()->getPosition(); };
    EXPECT_EQ(placeOf(4).y, placeOf(0).y);
    EXPECT_EQ(placeOf(5).x, placeOf(0).x);
    EXPECT_LT(placeOf(5).y, placeOf(0).y);
}

TEST(RewardCards, InALargeWindowTheyStayApartAndKeepTheirIconsInProportion) {
    Veteran player(2, {.window = {2560, 1440}});
    award({kBumbulb, kThunderox});
    player.waitFor("OK");
    player.wait(0.3F);

    const std::vector<Node*> icons = player.findAll("imgIconSpr");
    ASSERT_EQ(icons.size(), 2U);
    const Rect first = icons[0]->getParent()->getWorldBounds();
    EXPECT_LT(first.right(), icons[1]->getParent()->getWorldBounds().x);
    // A card built outside the panel gives the icon scale to compare with.
    const Node* plain = StorePanel::loadProductInfo(DBProductInfo::create(kBumbulb), true);
    EXPECT_FLOAT_EQ(icons[0]->getScale(), plain->getChildByName("imgIconSpr")->getScale());
}

TEST(RewardCards, TheCrossGrantsUnrevealedCardsTooAndNothingTwice) {
    Veteran player;
    const int before = creatureCount(player);
    award({kBumbulb, kBumbulb});
    award({kThunderox});
    test_support::tapClose(player);
    EXPECT_EQ(creatureCount(player), before + 3);
    // The queue is empty by now, so closing once more must not add a creature.
    test_support::tapClose(player);
    EXPECT_EQ(creatureCount(player), before + 3);
    EXPECT_EQ(storedQueue(), "");
}

TEST(RewardCards, WhatCannotBeGrantedLeavesTheQueue) {
    Veteran player;
    const int before = creatureCount(player);
    player.log().allowErrors("malformed");
    // The second entry alone can be granted. The others are no pair, empty, without an id, with
    // the id 99999, with a field too many, and of a kind other than -2. They must leave the queue
    // without adding a creature.
    player.returnToVillage(
        [](Player&) { settings().setString(kKeyRewardDetailsGacha, "junk;-2,3101;;-2;-2,99999;-2,3101,4;7,3104"); });
    test_support::tapClose(player);
    EXPECT_EQ(creatureCount(player), before + 1);
    EXPECT_EQ(storedQueue(), "");

    // Bought while the queue holds one, in one commit: the commit watch fails the touch if the queue is rewritten
    // apart from the purchase.
    settings().setString(kKeyRewardDetailsGacha, "-2,99999");
    setAmount(ResourceId::Coins, 500);
    tapBuilding(player, Building::CreatureMarket);
    player.wait(0.5F);
    player.tap("btn-tab-element-1.png");
    player.tap("Plugpup");
    // The purchase lines up behind the entry already waiting. That one gets no card, hence the
    // single icon below, and OK clears both.
    EXPECT_THAT(storedQueue(), testing::StartsWith("-2,99999;-2,"));
    player.waitFor("OK");
    EXPECT_EQ(player.findAll("imgIconSpr").size(), 1U);
    player.tap("OK");
    EXPECT_EQ(creatureCount(player), before + 2);
    EXPECT_EQ(storedQueue(), "");
}

TEST(RewardCards, ACreatureThatCannotBeSavedStaysQueued) {
    Veteran player;
    // The trigger makes each insert into my_product fail. The entry then has to stay in the queue,
    // or the reward would be lost.
    player.execute("CREATE TRIGGER full BEFORE INSERT ON my_product BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    player.log().allowErrors("disk full");
    award({kBumbulb});
    test_support::tapClose(player);
    EXPECT_EQ(storedQueue(), "-2,3101");
}

TEST(Goals, TheRewardCardsOfABuyingGoalLeadToItsBoxOnce) {
    Veteran player;
    // With the goal at 3 and this key at 2, the cards show an arrow and OK leads on to the goal's
    // box.
    settings().setInt(kKeyGoalNo, 3);
    settings().setInt(kKeySummonGoalKey, 2);
    award({kBumbulb});
    player.waitFor("OK");
    EXPECT_TRUE(player.sees(Target("Arrow").within(player.find<RewardCollectPanel>())));
    player.tap("OK");
    EXPECT_TRUE(player.sees(containing("Book of Heroes")));
    EXPECT_EQ(settings().getInt(kKeyGoalNo), 4) << "moved on before any tap";
    player.wait(0.5F);
    player.picture("goal-box");

    player.tapAt({5, 5});
    EXPECT_EQ(player.find<ShowGoal>(), nullptr);
    // The goal has moved on to 4, so the same kind of reward must not open a box again.
    award({kBumbulb});
    test_support::tapClose(player);
    EXPECT_EQ(player.find<ShowGoal>(), nullptr);
}

TEST(Goals, ABoxOutOfTurnLeavesTheGoalAndTheLastOpensTheDailyBonus) {
    Veteran player;
    settings().setInt(kKeyGoalNo, 5);
    EXPECT_EQ(ShowGoal::create(0), nullptr);
    EXPECT_EQ(ShowGoal::create(8), nullptr);
    // The goal stands at 5, so box 7 is out of turn. Dismissing it must leave the 5 alone, yet it
    // still opens the daily bonus.
    hud()->add(ShowGoal::create(7), {.z = GameHud::kMessageZ});
    player.tapAt({5, 5});
    EXPECT_EQ(settings().getInt(kKeyGoalNo), 5);
    EXPECT_FALSE(ShowGoal::isGoalComplete());
    EXPECT_NE(player.find<DailyBonusPanel>(), nullptr);
}

}  // namespace
}  // namespace game
