/*
 * Evolves creatures by tapping through their card as a player would and compares the outcome with
 * the save. The card and the panel it opens share one button image, so the first tap opens the
 * panel and the second one pays. Success is read from the saved creature, the amounts, the
 * telemetry and the screen, while a shortage must leave the saved creature as it was.
 */
#include <gmock/gmock.h>

#include "engine/io/settings.h"
#include "game/body/one_time_animation.h"
#include "game/campaign/uko_map.h"
#include "game/care/care_rules.h"
#include "game/care/product_evolve.h"
#include "game/shop/convert_coin.h"
#include "services/local/local_analytics.h"
#include "tests/care/care_scenarios.h"

namespace game::care_test {
namespace {

using test_support::giveCreature;
using test_support::setAmount;
using test_support::Veteran;

constexpr const char* kEvolveButton = "btn-evolve-panel.png";

TEST(Evolution, IsPaidSavedAndShownOnTheDetailPanel) {
    Veteran player;
    const ProductData& creature = giveCreature(kThunderox, 10);
    // The reference follows the live creature, so the expected stats are copied and raised before
    // the evolution changes them.
    Stats evolved = creature.myFighter;
    evolved.addStats(*nextTierOf(creature));
    setAmount(ResourceId::Coins, 1200);
    setAmount(ResourceId::EvoMaterials, 5);
    openCard(player);
    player.tap(kEvolveButton);
    test_support::tapClose(player);
    // Closing the panel the first time must cost nothing: one payment takes 1200 coins to 200 and
    // 5 materials to 0.
    player.tap(kEvolveButton);
    player.wait(0.3F);
    player.picture("care-evolve");
    EXPECT_TRUE(player.sees(std::to_string(evolved.attack)));

    player.tap(kEvolveButton);
    EXPECT_EQ(player.find<ProductEvolve>(), nullptr);
    EXPECT_EQ(savedNewest(player), asSaved(10, 1, evolved));
    EXPECT_EQ(savedAmount(player, ResourceId::Coins), 200);
    EXPECT_EQ(savedAmount(player, ResourceId::EvoMaterials), 0);
    EXPECT_THAT(settings().getString("allEvoSpendEvents"), testing::HasSubstr("gaeEvoSpendProductEvolve$5#"));
    EXPECT_THAT(services::LocalAnalytics::entries(),
                testing::Contains("event\tProductEvolve\tProductEvolve\tCost:1,1000;4,5\t1"));
    for (const char* shown : {"Lvl 10/20", "btn-update.png", "imgTierCompleted0"}) EXPECT_TRUE(player.sees(shown));
    EXPECT_FALSE(player.sees("imgTierCompleted1"));
    player.wait(0.6F);
    player.picture("care-evolved");
    ASSERT_NE(player.find<OneTimeAnimation>(), nullptr);
    EXPECT_EQ(player.find<OneTimeAnimation>()->creatureId, 6302);
}

TEST(Evolution, ARunningCountUpDoesNotOverwriteIt) {
    Veteran player;
    const ProductData& creature = giveCreature(kBumbulb, 9);
    openCard(player);
    // The level-up starts the power label counting, and the evolution raises the power while it
    // still runs. After the wait the label must show the evolved power, not the end value of the
    // older count.
    for (const char* button : {"btn-update.png", kEvolveButton, kEvolveButton}) player.tap(button);
    ASSERT_EQ(creature.myProduct->my_tier, 1);
    player.wait(3);
    EXPECT_EQ(player.textOf("lblPowerValue"), std::to_string(creature.myFighter.power));
}

TEST(Evolution, EveryAnswerToAShortageClosesTheCarePanels) {
    Veteran player;
    giveCreature(kBumbulb, 10);
    const std::string before = savedNewest(player);
    // 999 coins are one short of the price. With 4 materials both are lacking and the box about
    // materials wins; with 5 the box about coins appears.
    setAmount(ResourceId::Coins, 999);
    const auto answer = [&](const char* title, const char* button) {
        openCard(player);
        player.tap(kEvolveButton);
        player.tap(kEvolveButton);
        EXPECT_TRUE(player.sees(title)) << player.screen();
        player.picture("care-evolve-shortage");
        player.tap(button);
        EXPECT_EQ(player.find<ProductUpdate>(), nullptr);
        EXPECT_EQ(player.find<MyCollection>(), nullptr);
    };

    setAmount(ResourceId::EvoMaterials, 4);
    answer("Resource Shortage", "Later");
    EXPECT_EQ(player.audio().timesPlayed("cave-of-mystery-open.mp3"), 0);
    answer("Resource Shortage", "Battle");
    EXPECT_EQ(player.audio().timesPlayed("cave-of-mystery-open.mp3"), 1);
    player.returnToVillage();

    setAmount(ResourceId::EvoMaterials, 5);
    answer("Sorry!!!", "Buy");
    EXPECT_NE(player.find<ConvertCoin>(), nullptr);
    test_support::tapClose(player);
    // Claim is tried with the campaign hub already open and must end with one map, not two.
    openPanel(PanelId::CampaignHub);
    answer("Sorry!!!", "Claim");
    EXPECT_EQ(player.findAll<UKOMap>().size(), 1U);
    EXPECT_EQ(savedNewest(player), before);
    EXPECT_EQ(savedAmount(player, ResourceId::EvoMaterials), 5);
}

}  // namespace
}  // namespace game::care_test
