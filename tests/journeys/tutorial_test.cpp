#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/io/settings.h"
#include "game/battle/fight_win_loose.h"
#include "game/campaign/uko_map.h"
#include "game/events/reward_collect_panel.h"
#include "game/events/show_goal.h"
#include "game/shop/market_panel.h"
#include "game/ui/level_up_show.h"
#include "game/ui/messege.h"
#include "game/village/game_hud.h"
#include "game/village/game_node.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using test_support::Player;
using test_support::Target;

/// The screen that the player has in front of them: the topmost panel, or else the village.
Node* frontScreen() {
    const std::vector<Node*> layers = hud()->getChildren();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        const bool isPanel = dynamic_cast<StorePanel*>(*layer) != nullptr;
        if (isPanel || *layer == static_cast<Node*>(app().campaignMap.get())) return *layer;
    }
    return village();
}

template <class Screen>
bool inFront() {
    return dynamic_cast<Screen*>(frontScreen()) != nullptr;
}

/// What a newcomer would touch now, or null. They know nothing of the game: they tap a message away, take the one
/// button of a victory, and otherwise only follow the hand or the market's arrow.
Node* nextTouch(const Player& player) {
    Node* screen = frontScreen();
    if (inFront<Messege>() || inFront<ShowGoal>() || inFront<LevelUpShow>()) return screen;
    if (inFront<FightWinLoose>()) return player.find(Target("btn-update3.png").within(screen));
    for (const char* pointer : {"hand.png", "btn-right.png"}) {
        const std::vector<Node*> found = player.findAll(Target(pointer).within(screen));
        EXPECT_LE(found.size(), 1U) << "two hands point different ways. " << player.screen();
        if (!found.empty()) return found.front()->getParent();
    }
    return nullptr;
}

/// Plays until `done`, or until nothing has pointed anywhere for longer than a fight lasts.
void followTheHand(Player& player, const std::function<bool()>& done) {
    constexpr int kMostTouches = 60;
    constexpr float kLongestFight = 120;
    constexpr float kReadingTime = 2.5F;
    constexpr float kFrame = 0.05F;
    for (int touches = 0; touches < kMostTouches; ++touches) {
        if (!player.waitUntil([&] { return done() || nextTouch(player) != nullptr; }, kLongestFight, kFrame)) return;
        player.wait(kReadingTime, kFrame);
        if (done()) return;
        player.picture(fmt::format("tutorial-goal-{}-touch-{:02}", settings().getInt(kKeyGoalNo), touches));
        player.tap(nextTouch(player));
    }
    FAIL() << "the hand leads in a circle. " << player.screen();
}

int creatureCount(const Player& player) {
    return player.queryInt("SELECT count(*) FROM my_product");
}

TEST(Tutorial, TheHandLeadsAFreshInstallThroughThreeBattlesTwoPurchasesAndALevelUp) {
    Player player;
    const int starters = creatureCount(player);
    followTheHand(player, [] { return false; });
    player.picture("tutorial-end");

    EXPECT_EQ(settings().getInt(kKeyGoalNo), 7) << player.screen();
    EXPECT_EQ(player.queryInt("SELECT count(*) FROM my_battle WHERE is_claim = 1"), 3);
    EXPECT_EQ(creatureCount(player), starters + 2);
    EXPECT_EQ(player.queryInt("SELECT max(my_level) FROM my_product"), 5);
    EXPECT_GE(player.queryInt("SELECT min(amount) FROM resources"), 0);
    EXPECT_EQ(frontScreen(), app().campaignMap.get());
}

TEST(Tutorial, APurchaseSurvivesAKillAtTheRewardCards) {
    Player player;
    const int starters = creatureCount(player);
    const auto savedCoins = [&] { return player.queryInt("SELECT amount FROM resources WHERE resid = 1"); };
    followTheHand(player, inFront<MarketPanel>);
    const int coins = savedCoins();
    followTheHand(player, [&] { return player.sees("OK"); });
    const int paid = coins - savedCoins();
    ASSERT_GT(paid, 0);

    player.relaunchAfterKill();
    EXPECT_EQ(creatureCount(player), starters);
    player.waitFor("OK");
    player.tap("OK");
    EXPECT_EQ(creatureCount(player), starters + 1);
    EXPECT_EQ(savedCoins(), coins - paid);
    const int species = player.queryInt("SELECT productid FROM my_product ORDER BY my_productid DESC");
    EXPECT_EQ(DBProductInfo::create(species).price, "1," + std::to_string(paid));

    player.relaunchAfterKill();
    EXPECT_EQ(player.find<RewardCollectPanel>(), nullptr);
    EXPECT_EQ(creatureCount(player), starters + 1);
}

}  // namespace
}  // namespace game
