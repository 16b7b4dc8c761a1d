/*
 * Runs the village screen from a new player's welcome to a veteran's visits: the tutorial's lead
 * to the campaign, scrolling, the jigsaw, the gem shop's mark, the developer's wallet and the back
 * key. The tests touch buildings or relaunch the game and then look for the panel, mark or stored
 * goal that should follow. The last one needs no running game and calls the tutorial rule
 * directly.
 */
#include <gtest/gtest.h>

#include "engine/io/settings.h"
#include "game/app/build_settings.h"
#include "game/campaign/uko_map.h"
#include "game/events/jigsaw_main_node.h"
#include "game/shop/in_app_panel.h"
#include "game/ui/messege.h"
#include "game/ui/scrollable_button.h"
#include "game/village/game_hud.h"
#include "game/village/game_node.h"
#include "game/village/village_rules.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using test_support::amountOf;
using test_support::Player;
using test_support::setAmount;
using test_support::Veteran;

// A child that is missing counts as not shown, just like one that is hidden. The building's own
// button has to exist.
bool shows(Building building, const char* child) {
    const Node* node = village()->getButtonForTag(building)->getChildByName(child);
    return node != nullptr && node->isVisible();
}

TEST(Village, ANewPlayerIsWelcomedAndLedToTheCampaign) {
    Player player;
    player.wait(0.5F);
    EXPECT_TRUE(player.sees("Welcome"));
    player.picture("village-welcome");

    // This touch closes the welcome and moves the goal on to 2, which brings up the arrow. It
    // takes the second touch to open the campaign.
    tapBuilding(player, Building::Campaign);
    EXPECT_EQ(player.find<Messege>(), nullptr);
    EXPECT_EQ(player.find<UKOMap>(), nullptr) << "the touch that closes the welcome goes no further";
    EXPECT_EQ(settings().getInt(kKeyGoalNo), 2);
    EXPECT_TRUE(shows(Building::Campaign, "Arrow"));
    player.picture("village");

    tapBuilding(player, Building::Campaign);
    EXPECT_NE(player.find<UKOMap>(), nullptr);
    EXPECT_FALSE(shows(Building::Campaign, "Arrow"));
    EXPECT_EQ(player.audio().timesPlayed("fight-open.mp3"), 1);
}

TEST(Village, DraggingScrollsSidewaysAndPressesNothing) {
    Veteran player;
    const std::size_t onTheHud = hud()->getChildren().size();
    const Vec2 start = village()->getPosition();
    // West comes first and east last, because the check after the loop expects the village to rest
    // at its right end.
    for (const auto& [way, picture] : {std::pair{300.0F, "village-west"}, std::pair{-300.0F, "village-east"}}) {
        const Vec2 swipe = scaled(way, 50);
        // Twelve swipes are meant to go further than the village can scroll, so that it stops at
        // its limit; the wait lets it settle.
        for (int i = 0; i < 12; ++i) player.drag(frameSize().center(), frameSize().center() + swipe);
        player.wait(2);
        player.picture(picture);
    }
    EXPECT_FLOAT_EQ(village()->getBounds().right(), frameSize().width);
    // Each swipe also goes upwards, but the village may only move sideways. The unchanged number
    // of HUD children shows that no swipe opened a panel.
    EXPECT_EQ(village()->getPosition().y, start.y);
    EXPECT_EQ(hud()->getChildren().size(), onTheHud);
}

TEST(Village, AReturningPlayerGetsTheJigsawInsteadOfTheWelcome) {
    Veteran player(5);
    player.relaunch();
    EXPECT_FALSE(player.sees("Welcome"));
    EXPECT_TRUE(player.sees("Free Gems"));
    player.picture("village-returning");
    // The jigsaw isn't there right after the relaunch; it opens by itself within the next 1.1
    // seconds.
    EXPECT_EQ(player.find<JigsawMainNode>(), nullptr);
    player.wait(1.1F);
    EXPECT_NE(player.find<JigsawMainNode>(), nullptr);
}

TEST(Village, TheGemShopLightsUpFromLevelFiveWhileGemsAreFew) {
    Veteran player;
    // The marks are brought up to date by checkAvailability(), so it has to run after the level
    // and the gems are set.
    const auto litWith = [](int level, int gems) {
        test_support::reachLevel(level);
        setAmount(ResourceId::Bucks, gems);
        village()->checkAvailability();
        return shows(Building::GemShop, "redMark");
    };
    EXPECT_FALSE(litWith(4, 0));
    // Level 5 with 49 gems lights the mark; level 4 is too early and 50 gems are already enough to
    // put it out.
    EXPECT_TRUE(litWith(5, 49));
    EXPECT_FALSE(shows(Building::Video, "redMark")) << "videos are still locked";
    EXPECT_FALSE(litWith(5, 50));
}

TEST(Village, TheOfferButtonLeavesTheGemsBarItsPresses) {
    Veteran player;
    // An amount that is easy to tell apart, since the bar is found by its text.
    setAmount(ResourceId::Bucks, 777);
    const Rect gems =
        player.find("777")->getParent()->getChildByName("menuResource")->getChildren()[0]->getWorldBounds();
    // Close to the bar's lower right corner, the place where the offer button could take the press
    // from it.
    player.tapAt({gems.right() - 30, gems.y + 2});
    EXPECT_NE(player.find<InAppPanel>(), nullptr);
}

TEST(Village, OnlyTheExactDeveloperNameFillsTheWallet) {
    if (kDeveloperCode.empty()) GTEST_SKIP() << "built without a developer code";
    Veteran player;
    const auto launchAs = [&player](const std::string& name) {
        // The name is set while the village is closed, so that the next launch reads it.
        player.returnToVillage([&name](Player&) { settings().setString(kKeyProfileName, name); });
        return player.sees("Products");
    };
    // One space at the end is enough to make it a different name.
    EXPECT_FALSE(launchAs(std::string(kDeveloperCode) + " "));
    EXPECT_TRUE(launchAs(std::string(kDeveloperCode)));
    // Emptied on purpose: the wallet must be filled at every launch under this name, not just at
    // the first.
    setAmount(ResourceId::Coins, 5);
    EXPECT_TRUE(launchAs(std::string(kDeveloperCode)));
    EXPECT_EQ(amountOf(ResourceId::Coins), 90'000'000);
    EXPECT_EQ(amountOf(ResourceId::Bucks), 900'000);
}

TEST(Village, TheBackKeyTogglesTheExitDialogOnlyOnceTheVillageListens) {
    Veteran player;
    player.pressKey(Key::Back);
    EXPECT_FALSE(player.sees("Exit!!!"));
    // Until this call the village ignores the key. From then on one press opens the dialog and the
    // next closes it.
    village()->setTouchEnable();
    player.pressKey(Key::Back);
    EXPECT_TRUE(player.sees("Exit!!!"));
    player.pressKey(Key::Back);
    EXPECT_FALSE(player.sees("Exit!!!"));
}

TEST(VillageRules, TheHandFollowsTheTutorial) {
    // The first number is the goal. At goal 3 the others decide: {3, 1, 1, 1} points to the
    // market, {3, 2, 1, 2} to the campaign, and with 3 in last place the hand is gone.
    const std::vector<std::pair<TutorialProgress, std::optional<Building>>> cases{
        {{1, 1, 1, 1}, std::nullopt},
        {{2, 1, 1, 9}, Building::Campaign},
        {{3, 1, 1, 1}, Building::CreatureMarket},
        {{3, 2, 1, 2}, Building::Campaign},
        {{3, 2, 1, 3}, std::nullopt},
        {{4, 2, 1, 1}, Building::Collection},
        {{5, 2, 2, 9}, Building::Campaign},
        {{6, 2, 2, 9}, Building::CreatureMarket}};
    for (const auto& [progress, building] : cases) EXPECT_EQ(tutorialBuilding(progress), building) << progress.goal;
}

}  // namespace
}  // namespace game
