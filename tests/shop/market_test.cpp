/*
 * Buys creatures and habitats in the market through taps, and checks what is listed, refused, paid
 * and handed on. A bought creature is paid for at once but goes through the reward queue before it
 * is owned, whereas a habitat is passed to the village unpaid. Tests set the level and the
 * balances first, often one unit below a price, and some start the game from assets edited with
 * SQL.
 */
#include <gtest/gtest.h>

#include "engine/io/settings.h"
#include "game/events/reward_collect_panel.h"
#include "game/shop/buy_product.h"
#include "game/shop/buy_product_land.h"
#include "game/shop/convert_coin.h"
#include "game/shop/in_app_panel.h"
#include "game/shop/market_panel.h"
#include "game/shop/pack_chest_offer.h"
#include "game/village/game_hud.h"
#include "game/village/game_node.h"
#include "tests/support/edited_assets.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using test_support::amountOf;
using test_support::EditedAssets;
using test_support::Player;
using test_support::setAmount;
using test_support::Veteran;
using Texts = std::vector<std::string>;

// The SQL that edits this creature's price spells the same number out, so the two have to change
// together.
constexpr int kBumbulb = 3101;

/// The first text of each card in view, which is its name.
Texts cardNames(const Player& player) {
    // The number of names found so far is also the index of the next cell, so the walk ends at the
    // first index without one. The list must not be scrolled, or cell 0 may be missing and the
    // result empty.
    Texts names;
    while (const Node* cell = player.find<TableView>()->cellAt(static_cast<int>(names.size()))) {
        names.push_back(player.texts(cell).at(0));
    }
    return names;
}

void openElectricTab(Player& player) {
    tapBuilding(player, Building::CreatureMarket);
    player.tap("btn-tab-element-1.png");
}

TEST(Market, APurchaseIsPaidAtOnceAndDeliveredByTheRewardQueue) {
    Veteran player;
    settings().setInt(kKeyGoalNo, 3);
    settings().setInt(kKeySummonGoalKey, 1);
    setAmount(ResourceId::Coins, 500);
    tapBuilding(player, Building::CreatureMarket);
    player.wait(0.5F);
    EXPECT_EQ(player.count("btn-right.png"), 1);
    player.picture("market");

    player.tap("btn-tab-element-1.png");
    player.tap("Bumbulb");
    // Asks the database and not the wallet, so the payment of 500 has to be stored already. The
    // creature is in the queue at this point and not yet among the owned ones.
    EXPECT_EQ(player.queryInt("SELECT amount FROM resources WHERE resid = 1"), 0);
    EXPECT_EQ(readRewardQueue(), (std::vector<QueuedReward>{{QueuedReward::kCreature, kBumbulb}}));
    EXPECT_EQ(DBMyProduct::totalProductNumber(kBumbulb), 0);
    EXPECT_EQ(settings().getInt(kKeySummonGoalKey), 2);
    EXPECT_EQ(player.find<MarketPanel>(), nullptr);
    EXPECT_NE(player.find<RewardCollectPanel>(), nullptr);
}

// The drag starts on a price plate and there are coins enough to buy, so only telling a drag from
// a tap prevents a purchase. The list has to follow the finger by more than 50 of the 90 units.
TEST(Market, ASlowDragOverACardBuysNothing) {
    Veteran player;
    setAmount(ResourceId::Coins, 100000);
    tapBuilding(player, Building::CreatureMarket);
    const Vec2 card = player.pointOf("buy-bg-coin.png");
    player.drag(card, card - Vec2{90, 0}, 3);
    EXPECT_LT(player.find<TableView>()->getContentOffset().x, -50);
    EXPECT_EQ(amountOf(ResourceId::Coins), 100000);
    EXPECT_TRUE(readRewardQueue().empty());
}

// Quillvolt needs level 4, the level reached here, so it leads the list. Bumbulb is owned and does
// not appear.
TEST(Market, ListsWhatIsUnlockedLatestFirstAndLeavesOutWhatIsOwned) {
    Veteran player;
    test_support::reachLevel(4);
    test_support::giveCreature(kBumbulb);
    openElectricTab(player);
    const Texts first{"Quillvolt", "Plugpup", "Dynamole", "Alpacharge", "Filamoth"};
    Texts shown = cardNames(player);
    // A larger window has room for more.
    shown.resize(first.size());
    // With fewer than five cards in view, resize() would have added empty names and this
    // comparison would fail.
    EXPECT_EQ(shown, first);
    EXPECT_FALSE(player.sees("btn-right.png"));
    player.picture("market-element");

    // Tapping the tab and the section that are already selected makes no click and leaves the list
    // as it was.
    const int clicks = player.audio().timesPlayed("click.mp3");
    player.tap("btn-tab-element-1-selected.png");
    player.tap("Zozoes");
    EXPECT_EQ(player.audio().timesPlayed("click.mp3"), clicks);
    EXPECT_EQ(cardNames(player).front(), "Quillvolt");
}

TEST(Market, RefusesALockedCreatureAndOffersPacksForOneThatIsTooDear) {
    Veteran player;
    // One coin less than Bumbulb costs.
    setAmount(ResourceId::Coins, 499);
    openElectricTab(player);
    player.tap("Quillvolt");
    EXPECT_TRUE(player.sees("Level 4 required!"));
    player.tap("OK");

    player.tap("Bumbulb");
    ASSERT_NE(player.find<PackChestOffer>(), nullptr);
    // Taken away directly, so that the market underneath can be tapped again.
    player.find<PackChestOffer>()->removeFromParent();
    player.tapAt(player.find("lblResourceAmount")->getWorldBounds().center() - scaled(150, 0));
    EXPECT_NE(player.find<ConvertCoin>(), nullptr);
    EXPECT_EQ(amountOf(ResourceId::Coins), 499);
    EXPECT_TRUE(readRewardQueue().empty());
}

// The habitat still asks for level 2, while Quillvolt, otherwise refused below level 4, is sold.
// It uses up the 4000 coins exactly.
TEST(Market, TheDeveloperModeLiftsTheLevelGateOfCreaturesOnly) {
    Veteran player;
    village()->developerMode = true;
    setAmount(ResourceId::Coins, 4000);
    openPanel(PanelId::HabitatMarket);
    player.tap("Tide Pool");
    EXPECT_TRUE(player.sees("Level 2 required!"));
    player.tap("OK");

    player.tap("Zozoes");
    EXPECT_EQ(player.find<BuyProductLand>(), nullptr);
    player.tap("btn-tab-element-1.png");
    EXPECT_EQ(cardNames(player).at(2), "Quillvolt");
    player.tap("Quillvolt");
    EXPECT_EQ(amountOf(ResourceId::Coins), 0);
}

TEST(Market, APriceOfSeveralPairsShowsAnEmptyPlate) {
    // Made before the player, which starts from its path, and therefore also destroyed after it.
    const EditedAssets assets("UPDATE product_info SET price = '1,5;2,5' WHERE productid = 3101");
    Veteran player(2, {.assetsFolder = assets.path()});
    openElectricTab(player);
    // The name is the one text left on the card: no number is shown for a price of two pairs.
    EXPECT_EQ(player.texts(player.find("Bumbulb")->getParent()), Texts{"Bumbulb"});
}

// The bundles close without the market closing them. A second round, a change of section and a
// final close show that the market holds on to nothing that is gone.
TEST(Market, ForgetsGemBundlesThatClosedThemselves) {
    Veteran player;
    for (int round = 0; round < 2; ++round) {
        openPanel(PanelId::MarketGemShop);
        ASSERT_NE(player.find<InAppPanel>(), nullptr);
        test_support::tapClose(player);
        EXPECT_EQ(player.find<InAppPanel>(), nullptr);
    }
    player.tap("Zozoes");
    EXPECT_NE(player.find<BuyProduct>(), nullptr);
    test_support::tapClose(player);
    EXPECT_EQ(player.find<MarketPanel>(), nullptr);
}

// At 39 gems the habitat is refused with a box that has to be dismissed, and at 40 it is accepted.
// The market then closes and the village looks for space, with the 40 gems still there because the
// market itself takes no payment.
TEST(Market, AHabitatIsCheckedAndHandedToTheVillageUnpaid) {
    const EditedAssets assets("UPDATE products_land SET element = -1 WHERE products_landid = 3");
    Veteran player(2, {.assetsFolder = assets.path()});
    test_support::reachLevel(6);
    setAmount(ResourceId::Bucks, 39);
    openPanel(PanelId::HabitatMarket);
    EXPECT_EQ(cardNames(player), (Texts{"Rune Garden", "Fern Glade", "Ember Hollow", "Cloud Roost", "Spark Mesa"}));
    player.picture("market-habitats");
    player.tap("Rune Garden");
    player.tap("LATER");

    setAmount(ResourceId::Bucks, 40);
    player.tap("Rune Garden");
    EXPECT_EQ(player.find<MarketPanel>(), nullptr);
    EXPECT_TRUE(player.sees("Make some space"));
    EXPECT_EQ(amountOf(ResourceId::Bucks), 40);
}

}  // namespace
}  // namespace game
