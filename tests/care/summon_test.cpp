/*
 * Tests buying creatures on the summon panel, from the odds of a roll to payment and reward. A
 * purchase needs a creature to give and a payment that can be saved; then the reward is queued and
 * the spending counted. The tests read the balance, the queue and the telemetry after a tap, also
 * where the purchase must fail and change none of them.
 */
#include "game/care/summon.h"

#include <gmock/gmock.h>

#include "engine/io/settings.h"
#include "game/care/summon_rules.h"
#include "game/data/resources.h"
#include "game/events/reward_collect_panel.h"
#include "game/events/show_goal.h"
#include "game/profile/resource_events_manager.h"
#include "game/shop/ad_view_panel.h"
#include "game/shop/in_app_panel.h"
#include "game/village/game_hud.h"
#include "services/local/local_analytics.h"
#include "tests/support/edited_assets.h"
#include "tests/support/full_disk.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using test_support::amountOf;
using test_support::EditedAssets;
using test_support::Player;
using test_support::setAmount;
using test_support::Veteran;
using testing::AllOf;
using testing::HasSubstr;

// The pointer is borrowed from the running game and must not be used after a purchase or shortage
// has closed the panel.
Summon* openSummon(Player& player) {
    openPanel(PanelId::Summon);
    player.wait(0.4F);
    return player.find<Summon>();
}

// A roll counts hundredths of a percent, so the sums end at 3200, 6400, 9500, 9700 and 9800. A
// roll equal to a sum belongs to the next star: 9499 gives 3 and 9500 gives 4. These odds add up
// to 98 percent, and a roll past the end falls back to star 1.
TEST(SummonRules, ARollFallsIntoTheRunningSumsOfTheOdds) {
    for (const auto& [roll, star] :
         {std::pair{0, 1}, {3199, 1}, {3200, 2}, {6400, 3}, {9499, 3}, {9500, 4}, {9700, 5}, {9799, 5}, {9800, 1}}) {
        EXPECT_EQ(starForRoll("32.0,32.0,31.0,2.0,1.0", roll), star) << roll;
    }
}

TEST(SummonRules, AMissingGradeFallsToTheNearestLowerAndThenTheNearestHigher) {
    // Afterwards no creature has star 1 or 3, and element 6 has none with star 4. Wanting 3 falls
    // to 2, while wanting 1 finds nothing lower and rises to 2.
    const EditedAssets assets(
        "UPDATE product_info SET star = 2 WHERE star IN (1, 3);"
        "UPDATE product_info SET star = 6 WHERE star = 4 AND element = 6");
    Player player({.assetsFolder = assets.path()});
    for (const auto& [wanted, given] : {std::pair{1, 2}, {3, 2}, {4, 4}, {5, 5}}) {
        const DBProductInfo first = summonCandidates(6, wanted).at(0);
        EXPECT_EQ(first.star, given);
        // The grade outranks the element: a wanted star 4 is given from another element rather
        // than as a different star of element 6.
        EXPECT_EQ(first.element == 6, wanted != 4);
    }
}

TEST(Summon, APackOfFiveIsPaidAndQueued) {
    Veteran player(5);
    setAmount(ResourceId::Bucks, 200);
    EXPECT_EQ(openSummon(player)->numberOfCells(nullptr), 12);
    player.picture("summon");
    player.tap("multiplepack2.png");
    EXPECT_EQ(player.queryInt("SELECT amount FROM resources WHERE resid = 3"), 0);
    // Five rewards share the single collect panel checked below. The assertion also keeps the loop
    // from passing on an empty queue.
    ASSERT_EQ(readRewardQueue().size(), 5U);
    for (const QueuedReward& reward : readRewardQueue()) EXPECT_EQ(DBProductInfo::create(reward.id).element, 2);
    EXPECT_EQ(player.findAll<RewardCollectPanel>().size(), 1U);
    EXPECT_NE(player.find<Summon>(), nullptr);
    EXPECT_EQ(services::LocalAnalytics::entries().back(), "event\tSummonCard\tSummonCard\t3,200,Heroic\t1");
}

TEST(Summon, AShortageLeadsToTheGemShopOrTheVideo) {
    Veteran player(4);
    // One gem short of the single price of 50.
    setAmount(ResourceId::Bucks, 49);
    EXPECT_EQ(openSummon(player)->numberOfCells(nullptr), 6);
    player.tap("elementalpack1.png");
    player.tap("Buy Now");
    EXPECT_EQ(player.find<Summon>(), nullptr);
    ASSERT_NE(player.find<InAppPanel>(), nullptr);
    test_support::tapClose(player);

    openSummon(player);
    player.tap("elementalpack1.png");
    player.tap("Get Gems");
    EXPECT_NE(player.find<AdViewPanel>(), nullptr);
    EXPECT_EQ(amountOf(ResourceId::Bucks), 49);
}

TEST(Summon, InTheTutorialAPurchaseClosesThePanel) {
    Veteran player;
    // The goal settings are written before the panel opens, since they decide that it has no close
    // button.
    settings().setInt(kKeyGoalNo, 3);
    settings().setInt(kKeySummonGoalKey, 1);
    setAmount(ResourceId::Bucks, 100);
    const Summon* summon = openSummon(player);
    EXPECT_FALSE(player.sees("btn-cross-normal.png"));
    player.picture("summon-tutorial");
    // The button lies on top of a card that can be tapped too. If both reacted, 100 gems would
    // drop to 0 instead of 50.
    player.tap(test_support::Target("btn-summon.png").within(player.find("Arrow")->getParent()).within(summon));
    EXPECT_EQ(amountOf(ResourceId::Bucks), 50) << "the button and the card beneath it are one purchase";
    EXPECT_EQ(settings().getInt(kKeySummonGoalKey), 2);
    EXPECT_EQ(settings().getInt(kKeyGoalNo), 4);
    EXPECT_EQ(player.find<Summon>(), nullptr);
    EXPECT_NE(player.find<ShowGoal>(), nullptr) << "the box of the goal that the purchase met";
}

TEST(Summon, ARefusedPaymentIsNotCountedInTheTelemetry) {
    Veteran player;
    setAmount(ResourceId::Bucks, 100);
    openSummon(player);
    player.log().allowErrors();
    const std::string totals = settings().getString(ResourceEventsManager::kBuckEvents);
    {
        // Saving fails until this object goes out of scope, so the first purchase is refused and
        // the second one can succeed.
        const test_support::FullDisk disk;
        player.tap("elementalpack1.png");
    }
    EXPECT_EQ(amountOf(ResourceId::Bucks), 100);
    EXPECT_EQ(settings().getString(ResourceEventsManager::kBuckEvents), totals);

    // The next save of the totals holds only the purchase that was kept.
    player.tap("elementalpack1.png");
    EXPECT_EQ(amountOf(ResourceId::Bucks), 50);
    EXPECT_THAT(settings().getString(ResourceEventsManager::kBuckEvents),
                AllOf(HasSubstr("#gaeBuckSpendSummonCard$50#"), HasSubstr("#totalBucksSpend$50#")));
}

TEST(Summon, TakesNothingWhenThereIsNoCreatureToGive) {
    // With no star left in the catalogue, neither a lower nor a higher grade can stand in.
    const EditedAssets assets("UPDATE product_info SET star = 0");
    Veteran player(2, {.assetsFolder = assets.path()});
    setAmount(ResourceId::Bucks, 50);
    openSummon(player);
    player.tap("elementalpack1.png");
    EXPECT_EQ(amountOf(ResourceId::Bucks), 50);
}

TEST(Summon, ASingleSummonIsFreeOncePerCooldownAndReportsWhatItCost) {
    Veteran player;
    player.execute("INSERT INTO resources (resid, res_name, amount) VALUES (103, 'bucks', 25)");
    // The row was written straight to the database, so the village is entered again before the
    // panel relies on it.
    player.returnToVillage();
    Summon* summon = openSummon(player);
    const Node* basic = player.find("elementalpack1.png")->getParent();
    player.moveClock(8 * test_support::kHour);
    // The first call uses the free summon and stores its time. The second comes at once, has to be
    // paid for and ends in a shortage, so the queue stays at one.
    summon->buy1CallBack(basic);
    EXPECT_EQ(settings().getInt("LastTimeSummon-1"), GameApp::getTime());
    summon->buy1CallBack(basic);
    EXPECT_TRUE(player.sees("Resource Shortage"));
    EXPECT_EQ(readRewardQueue().size(), 1U);

    summon->buy1CallBack(player.find("elementalpack3.png")->getParent());
    // This card is paid from resource 103, where 25 less 10 leaves 15, and the telemetry must name
    // that same 10.
    EXPECT_EQ(Resources::sharedManager().amountOfResource(103), 15);
    EXPECT_EQ(readRewardQueue().size(), 2U);
    EXPECT_NE(settings().getString("allEvoSpendEvents").find("SummonCard$10#"), std::string::npos);
}

}  // namespace
}  // namespace game
