/*
 * Covers creature fusion from recipe parsing, ordering and pricing up to the panel and its
 * ingredient picker. A running fusion is one setting, the product id and the start time joined by
 * a dash, and the panel works out the countdown, the gem price and the claim from that text and
 * the game clock. Tests therefore start a fusion either with the Fuse button or by writing the
 * setting, then move the clock and look at the panel, the reward queue and the telemetry.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/io/settings.h"
#include "game/care/creation_slot.h"
#include "game/care/fusion_panel.h"
#include "game/events/reward_collect_panel.h"
#include "game/shop/pack_chest_offer.h"
#include "game/village/game_hud.h"
#include "services/local/local_analytics.h"
#include "tests/support/edited_assets.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using test_support::amountOf;
using test_support::EditedAssets;
using test_support::giveCreature;
using test_support::kHour;
using test_support::Player;
using test_support::setAmount;
using test_support::Target;
using test_support::Veteran;

constexpr int kQuillvolt = 3102;
constexpr int kDynamole = 3103;
constexpr int kAmpanther = 3105;
constexpr int kPlugpup = 3106;
constexpr int kAlpacharge = 3107;

void openFusion(Player& player) {
    tapBuilding(player, Building::Fusion);
    player.wait(0.4F);
}

// Leaves the same setting behind as a tap on Fuse at this moment, without needing the ingredients.
// Call it before opening the panel.
void storeFusionOfAmpanther() {
    FusionPanel::setLastTimeFusion("3105-" + std::to_string(GameApp::getTime()));
}

/// A catalogue in which only Ampanther can be fused.
EditedAssets withOnlyRecipe(const std::string& recipe) {
    // The recipe is pasted between SQL quotes, so it must not contain a single quote itself.
    return EditedAssets("UPDATE product_info SET fusion_recipe = IIF(productid = 3105, '" + recipe + "', '0')");
}

// Completeness is the available share of the total: 3/3 and 2/2 come before 2/4 and 1/2, and 0/3
// is last. Equal shares follow a fixed order that differs from the input order, such as RSPQ for
// four halves, so a stable sort would fail here. A total of 0 has no share; the last case pins its
// place between a complete and a half recipe.
TEST(FusionRules, OrdersByCompletenessAndShufflesEqualsInOneFixedWay) {
    const CreationNumber half{1, 2};
    const std::vector<std::pair<std::vector<CreationNumber>, std::string>> cases{
        {{}, ""},
        {{{1, 2}, {2, 2}, {0, 3}, {2, 4}, {3, 3}}, "TQSPR"},
        {{half, half}, "QP"},
        {{half, half, half}, "RQP"},
        {{half, half, half, half}, "RSPQ"},
        {{half, half, half, half, half}, "STRPQ"},
        {{{1, 2}, {0, 0}, {2, 2}}, "RQP"}};
    for (const auto& [numbers, expected] : cases) {
        std::vector<FusionCandidate> candidates;
        for (const CreationNumber number : numbers) {
            candidates.push_back({{}, number});
            // Names follow the input order from P on. The size already counts the new entry, hence
            // the minus 1.
            candidates.back().info.name = static_cast<char>('P' + candidates.size() - 1);
        }
        sortByCreationNumber(candidates);
        std::string order;
        for (const FusionCandidate& candidate : candidates) order += candidate.info.name;
        EXPECT_EQ(order, expected);
    }
}

// The price rounds up to whole hours: 3600 seconds are one hour and cost 10, one second more
// starts the second hour and costs 20, and the full eight hours cost 80.
TEST(FusionRules, EveryStartedHourCostsTenGems) {
    for (const auto& [seconds, gems] : {std::pair{0, 0}, {1, 10}, {3600, 10}, {3601, 20}, {28800, 80}}) {
        EXPECT_EQ(getBucksForInstant(seconds), gems) << seconds;
    }
}

TEST(FusionRules, NormalisesAndCountsRecipes) {
    struct Case {
        std::string recipe;
        std::string normalised;
        int available;
    };
    Veteran player;
    giveCreature(kPlugpup);
    // Recipe entries are separated by semicolons, and a trailing one adds no entry. The second
    // field is replaced by the element of the species, here 4, and the last field is the count.
    // One owned Plugpup fills one place, so two entries asking for it still give 1 available. The
    // recipe "0" expands to six entries, whereas an empty one stays empty. The three broken
    // entries of the last case, one of them blank, each turn into 0-4-0-1.
    for (const Case& each : std::vector<Case>{{"0", "0-4-1-1;0-4-1-1;0-4-2-1;0-4-2-1;0-4-3-1;0-4-3-1", 0},
                                              {"", "", 0},
                                              {"3106-1-1-1;3106-2-1-1;", "3106-4-1-1;3106-4-1-1", 1},
                                              {"3106-1-1-2", "3106-4-1-2", 1},
                                              {"77-1-2-1;0-1-3-1", "2808-4-2-1;2808-4-3-1", 0},
                                              {"3106-1;;3106x-1-1-1", "0-4-0-1;0-4-0-1;0-4-0-1", 0}}) {
        DBProductInfo species;
        species.element = 4;
        species.fusion_recipe = each.recipe;
        EXPECT_EQ(getCreationInfo(species), each.normalised);
        EXPECT_EQ(fusionProductAvailableCreationNumber(species).available, each.available) << each.recipe;
    }
}

TEST(Fusion, ACompleteRecipeIsFusedWithoutUsingItUpAndClaimedForNothing) {
    Veteran player;
    for (const int species : {kQuillvolt, kDynamole, kAlpacharge}) giveCreature(species);
    EXPECT_FALSE(FusionPanel::isFusionAvailable());
    // Plugpup is the missing ingredient. Two are given at different levels to see which one the
    // panel picks.
    giveCreature(kPlugpup, 9);
    ProductData& weakest = giveCreature(kPlugpup, 2);
    EXPECT_TRUE(FusionPanel::isFusionAvailable());
    setAmount(ResourceId::Bucks, 0);

    openFusion(player);
    // Pointers are compared, so this must be the very creature of level 2, which spares the
    // stronger one.
    EXPECT_EQ(player.find<FusionPanel>()->getCreationData(0), ProductList{&weakest});
    player.picture("fusion");
    // The start time is read before the tap because later waiting may move the clock past the
    // stored value.
    const int start = GameApp::getTime();
    player.tap("Fuse");
    EXPECT_EQ(settings().getString("lastTimeFusion"), "3105-" + std::to_string(start));
    EXPECT_EQ(player.textOf("lblTimerBar"), "08:00:00");
    player.wait(0.5F);
    player.picture("fusion-running");

    player.moveClock(8 * kHour);
    player.waitFor("Fusion Completed", 2);
    player.wait(0.9F);
    player.picture("fusion-completed");
    player.tap("Claim");
    // The claimed creature goes into the reward queue, and clearing the setting makes room for the
    // next fusion.
    EXPECT_EQ(readRewardQueue(), (std::vector<QueuedReward>{{QueuedReward::kCreature, kAmpanther}}));
    EXPECT_NE(player.find<RewardCollectPanel>(), nullptr);
    EXPECT_EQ(settings().getString("lastTimeFusion"), "");
    EXPECT_EQ(settings().getString(kKeyCreatedFusionProducts), "3105,");
    // The ingredients are still in the table, and the zero balance below shows that a finished
    // fusion is claimed without gems.
    EXPECT_EQ(player.queryInt("SELECT COUNT(*) FROM my_product"), 7);
    EXPECT_EQ(amountOf(ResourceId::Bucks), 0);
    EXPECT_EQ(services::LocalAnalytics::entries().back(), "event\tgaeFusionPanel-FusionDomplete\t3105\t3105\t1");
}

TEST(Fusion, TheCountdownAndItsPriceFollowTheClock) {
    Veteran player;
    storeFusionOfAmpanther();
    // 49 gems are one short of the 50 asked once five started hours remain.
    setAmount(ResourceId::Bucks, 49);
    openFusion(player);
    EXPECT_EQ(player.textOf("lblInstantValue"), "80");
    player.leaveFor(3 * kHour);
    player.wait(1);
    // The last digit is left open, since opening the panel and waiting use up a few seconds.
    EXPECT_TRUE(player.textOf("lblTimerBar").starts_with("04:59:5"));
    EXPECT_EQ(player.textOf("lblInstantValue"), "50");
    player.tap("lblInstantValue");
    EXPECT_NE(player.find<PackChestOffer>(), nullptr);

    player.moveClock(kHour);
    player.returnToVillage();
    openFusion(player);
    EXPECT_TRUE(player.textOf("lblTimerBar").starts_with("03:59:5"));
    // The panel opened at a price of 40, but after this hour three started hours remain. The tap
    // must charge 30 by the clock, which leaves 19.
    player.moveClock(kHour);
    player.tap("lblInstantValue");
    EXPECT_EQ(player.queryInt("SELECT amount FROM resources WHERE resid = 3"), 49 - 30);
    EXPECT_EQ(readRewardQueue().size(), 1U);
}

// The panel sees the fusion finished, then the clock goes back to six hours after the start. The
// tap on Claim must not turn into a purchase of the two hours left, although 100 gems would cover
// it; the countdown returns with its price of 20.
TEST(Fusion, ClaimTakesNoGemsAfterTheClockWasSetBack) {
    Veteran player;
    storeFusionOfAmpanther();
    setAmount(ResourceId::Bucks, 100);
    player.moveClock(8 * kHour);
    openFusion(player);
    player.moveClock(-2 * kHour);
    player.tap("Claim");
    EXPECT_EQ(amountOf(ResourceId::Bucks), 100);
    EXPECT_EQ(player.textOf("lblInstantValue"), "20");
}

TEST(Fusion, ADamagedStoredFusionShowsNothingAndIsKept) {
    Veteran player;
    // In turn: no time, one part too many, no numbers, a time beyond the 32-bit range, and an id
    // that is refused although the shape is right.
    for (const char* stored : {"3105", "3105-1-2", "x-y", "3105-99999999999", "77-5"}) {
        FusionPanel::setLastTimeFusion(stored);
        openFusion(player);
        EXPECT_EQ(player.texts(player.find<FusionPanel>()), std::vector<std::string>{"Fusion Creation"}) << stored;
        test_support::tapClose(player);
        // Opening and closing the panel must not erase or rewrite a value it can't read.
        EXPECT_EQ(FusionPanel::getLastTimeFusion(), stored);
    }
}

TEST(Fusion, CardsArrowsAndTabsChooseTheTarget) {
    Veteran player;
    // Fuse reports its target even when ingredients are missing, so the telemetry tells which
    // creature is chosen. Field 2 of the tab-separated entry is the product id. The tap on OK
    // closes the box that blocks the panel.
    const auto targetOfFuse = [&player] {
        player.tap("Fuse");
        player.tap("OK");
        return GameApp::componentsSeparatedByString(services::LocalAnalytics::entries().back(), "\t").at(2);
    };
    openFusion(player);
    const std::vector<FusionCandidate> fire = fusionCandidates(3);
    player.tap(Target("element-flag-3.png").within(player.find("panelMenu-ElementalButton")));
    // One card belongs to each candidate in the table and one to each ingredient of the chosen
    // recipe.
    EXPECT_EQ(player.count("btnProductInfo"), std::ssize(fire) + fire[0].number.total) << "no card is left over";
    EXPECT_EQ(player.count("next_arrow.png"), 1);
    EXPECT_EQ(targetOfFuse(), std::to_string(fire[0].info.productid));

    player.tap("next_arrow.png");
    // The first candidate has one arrow, while one with neighbours on both sides has two.
    EXPECT_EQ(player.count("next_arrow.png"), 2);
    player.picture("fusion-element");
    EXPECT_EQ(targetOfFuse(), std::to_string(fire[1].info.productid));
    player.tap(Target("imgIconSpr").within(player.find<TableView>()));
    EXPECT_EQ(targetOfFuse(), std::to_string(fire.back().info.productid));
    EXPECT_EQ(FusionPanel::getLastTimeFusion(), "");
}

TEST(Fusion, TheTargetOutlivesATabWithoutCandidates) {
    // Declared before the player, so the edited folder is destroyed after the player that reads
    // it.
    const EditedAssets assets = withOnlyRecipe("3106-1-1-1;3106-1-1-1");
    Veteran player(2, {.assetsFolder = assets.path()});
    giveCreature(kPlugpup);
    openFusion(player);
    // The recipe wants two Plugpups and one is owned. Slot 0 uses it, which leaves none for slot
    // 1.
    player.tap("FusionSlot-button-0");
    EXPECT_EQ(player.find<AlertView>(), nullptr);
    player.tap("FusionSlot-button-1");
    EXPECT_TRUE(player.sees("Required Zozo is unavailable."));
    player.tap("OK");
    test_support::tapClose(player);

    giveCreature(kPlugpup);
    openFusion(player);
    // This tab has no candidates and its table stays empty, yet Fuse must still start the target
    // chosen before.
    player.tap("element-flag-2.png");
    EXPECT_EQ(player.find<TableView>()->cellAt(0), nullptr);
    player.tap("Fuse");
    EXPECT_TRUE(FusionPanel::getLastTimeFusion().starts_with("3105-"));
}

TEST(Fusion, WithNothingLeftToFuseTheButtonDoesNothing) {
    const EditedAssets assets = withOnlyRecipe("3106-1-1-1;3102-1-2-1");
    Veteran player(2, {.assetsFolder = assets.path()});
    // Both ingredients are owned, but so is Ampanther itself, which takes it off the list of
    // candidates.
    for (const int species : {kAmpanther, kPlugpup, kQuillvolt}) giveCreature(species);
    EXPECT_FALSE(FusionPanel::isFusionAvailable());
    openFusion(player);
    player.picture("fusion-empty");
    player.tap("Fuse");
    EXPECT_FALSE(player.sees("next_arrow.png"));
    // The last entry is still the one from opening the panel, with target 0, so the tap on Fuse
    // reported nothing.
    EXPECT_EQ(services::LocalAnalytics::entries().back(), "event\tgaeFusionPanel-Open\t0\t0\t1");
}

TEST(IngredientPicker, MarksUpToTheCountAndHandsThemToTheFusion) {
    const EditedAssets assets = withOnlyRecipe("3106-1-1-1;junk");
    Veteran player(2, {.assetsFolder = assets.path()});
    for (const int species : {kPlugpup, kQuillvolt, kDynamole, kAlpacharge, kPlugpup}) giveCreature(species);
    openFusion(player);
    // The unreadable second entry becomes a slot without a fixed species. It starts at 0 of 1
    // although creatures are owned, because the player has to choose for it.
    EXPECT_EQ(player.textOf("FusionSlot-amount-1"), "0/1");
    player.picture("fusion-generic");

    auto* fusion = player.find<FusionPanel>();
    CreationSlot* picker = fusion->add(CreationSlot::create({.count = 2}, 1), {.z = 20});
    const auto tapCard = [&](int index) { player.tap(player.findAll(Target("Icon").within(picker)).at(index)); };
    // With room for two, cards 0 and 1 are marked and 2 is refused. The second tap on 0 frees its
    // place for 3, so 1 and 3 remain.
    for (const int index : {0, 1, 2, 0, 3}) tapCard(index);
    player.picture("fusion-picker");
    player.tap("Select");
    EXPECT_EQ(fusion->getCreationData(1), (ProductList{app().products[1].get(), app().products[3].get()}));
    EXPECT_TRUE(player.sees("FusionSlot-ProductInfo-1"));
    EXPECT_EQ(app().products.size(), 7U);

    // No Ampanther is owned, so nothing can be marked, and Select with no marks empties the slot
    // filled above.
    fusion->add(CreationSlot::create({.productId = kAmpanther, .count = 1}, 1), {.z = 20});
    EXPECT_TRUE(player.sees("Required Zozo is unavailable."));
    player.tap("Select");
    EXPECT_TRUE(fusion->getCreationData(1).empty());
}

}  // namespace
}  // namespace game
