/*
 * Buys every product of one table through the shop's own cards and compares the wallet, the
 * creatures and the saved settings with the row. A Shopper opens the right panel and presses the
 * card, then answers the store's box, and the local purchase service replies at once, late or with
 * a failure, as the test sets it. Some tests go round the panels and report an answer straight to
 * the InAppController. Creatures are counted only after the panel on top has been closed.
 */
#include <gtest/gtest.h>

#include "engine/io/settings.h"
#include "game/events/reward_collect_panel.h"
#include "game/shop/in_app_panel.h"
#include "game/shop/pack_chest_offer.h"
#include "game/ui/loading_layer.h"
#include "game/village/game_hud.h"
#include "services/local/local_services.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using namespace test_support;

// Goes before a storeId to make the full id, which the store's box shows and the controller is
// told.
const std::string kStore = "com.quillmoor.brackenhollow.";

// What one purchase must pay. The identifier names the card's picture, and its start, "pack" or
// "chest", picks the offer. A creature of 0 means none, and such a product is sold in the gem
// shop.
struct Product {
    std::string identifier;
    std::string storeId;
    int gems;
    int food;
    int coins;
    int creature;
};

// The order matters: kPileOfGems and kRubyPack are taken from here by index, so a row put in above
// them changes what the tests buy. No species comes twice, so a test that buys the whole table can
// expect exactly one of each.
const std::vector<Product> kProducts{
    {"bucks1", "bucks1.99", 100, 0, 0, 0},
    {"bucks2", "bucks4.99", 300, 0, 0, 0},
    {"bucks3", "bucks9.99", 650, 0, 0, 0},
    {"bucks4", "bucks19.99", 1500, 0, 0, 0},
    {"bucks5", "bucks49.99", 4000, 0, 0, 0},
    {"bucks6", "bucks99.99", 10000, 0, 0, 0},
    {"pack2", "pack4.99", 70, 7000, 70000, 3008},
    {"pack8", "pack.a4.99", 90, 9000, 90000, 5920},
    {"pack5", "pack9.99", 140, 14000, 140000, 5908},
    {"pack7", "pack.a9.99", 180, 18000, 180000, 5916},
    {"pack6", "pack49.99", 1400, 70000, 700000, 5911},
    {"pack10", "pack.a49.99", 1400, 70000, 700000, 5936},
    {"pack3", "pack19.99", 280, 28000, 280000, 5900},
    {"pack9", "pack.a19.99", 360, 36000, 360000, 5933},
    {"pack1", "pack99.99", 3000, 150000, 2000000, 2963},
    {"pack4", "pack.a99.99", 3000, 150000, 2000000, 5904},
    {"chest1", "chest4.99", 95, 0, 0, 2891},
    {"chest2", "chest9.99", 200, 0, 0, 2889},
    {"chest3", "chest19.99", 500, 0, 0, 2890},
    {"chest4", "chest49.99", 1400, 0, 0, 2888},
    {"chest5", "chest99.99", 3000, 0, 0, 2892},
    {"chest6", "chest.a4.99", 95, 0, 0, 5895},
    {"chest7", "chest.a9.99", 200, 0, 0, 5878},
    {"chest8", "chest.a19.99", 500, 0, 0, 5926},
    {"chest9", "chest.a49.99", 1400, 0, 0, 5903},
    {"chest10", "chest.a99.99", 3000, 0, 0, 5825},
};

// Starts with nothing, so that an amount read after a purchase is exactly what was paid out.
struct Shopper : Veteran {
    Shopper() { emptyWallet(); }

    // Also called between two products, as their amounts would otherwise add up and match no
    // single row.
    static void emptyWallet() {
        for (ResourceId id : {ResourceId::Bucks, ResourceId::Food, ResourceId::Coins}) setAmount(id, 0);
    }

    /// The offer is a toss of a coin, so it is reopened until it is the right one.
    void openOffer(const char* title) {
        // At even odds, 30 misses in a row come about once in a thousand million runs. FAIL leaves
        // only this function, so the caller still goes on.
        for (int attempt = 0; attempt < 30; ++attempt) {
            openPanel(PanelId::PackOffer);
            if (sees(title)) return;
            tapClose(*this);
        }
        FAIL() << "never saw " << title;
    }

    /// Opens the panel that sells the product, and presses its card.
    void choose(const Product& product) {
        // bucks3 has creature 0 and is looked for in the gem shop; chest6 has 5895 and, as it does
        // not start with "pack", needs the chest offer.
        if (product.creature == 0) {
            openPanel(PanelId::GemShop);
            wait(0.4F);
        } else {
            openOffer(product.identifier.starts_with("pack") ? "Pack Offer" : "Chest Offer");
        }
        const std::string card = product.identifier + ".png";
        // Scrolls one wheel step at a time and looks again after each. The limit of 40 ends the
        // search for a card that is not there.
        for (int turn = 0; turn < 40 && find(card) == nullptr; ++turn) {
            turnWheel(frameSize().center(), -1);
            wait(0.3F, 0.1F);
        }
        tap(card);
    }

    void answer(const char* button) {
        tap(button);
        wait(0.1F);
    }

    // Counts rows of the saved table, so a creature granted twice shows as 2.
    [[nodiscard]] int owned(int species) const {
        return queryInt("SELECT COUNT(*) FROM my_product WHERE productid = " + std::to_string(species));
    }
};

// References stay valid because the vector is constant. They must stand below it, since globals of
// one file are built in order.
const Product& kPileOfGems = kProducts[0];
const Product& kRubyPack = kProducts[6];

// Stands in for the store: the controller hears of a success without a card or a Buy being
// pressed.
void reportSuccess(const std::string& storeId) {
    InAppController::sharedManager().onPurchaseSuccess(kStore + storeId);
}

TEST(Purchase, EveryProductIsGrantedOnceFromItsOwnCard) {
    Shopper player;
    // Stops at once when the table and the game disagree on the number of products, as the loop
    // would not notice one left out.
    ASSERT_EQ(kProducts.size(), InAppUnit::kCount);
    for (const Product& product : kProducts) {
        SCOPED_TRACE(product.identifier);
        Shopper::emptyWallet();
        player.choose(product);
        EXPECT_TRUE(player.sees(kStore + product.storeId)) << player.screen();
        player.answer("Buy");
        EXPECT_EQ(amountOf(ResourceId::Bucks), product.gems);
        EXPECT_EQ(amountOf(ResourceId::Food), product.food);
        EXPECT_EQ(amountOf(ResourceId::Coins), product.coins);
        EXPECT_EQ(player.find<LoadingLayer>(), nullptr);
        EXPECT_EQ(player.find<PackChestOffer>(), nullptr);
        // A gem purchase leaves its shop open, while a pack or chest offer has gone by now.
        EXPECT_EQ(player.find<InAppPanel>() != nullptr, product.creature == 0);

        // Closes the gem shop, or the panel that follows a pack or chest. The creature is looked
        // for only after this.
        tapClose(player);
        EXPECT_EQ(player.owned(product.creature), product.creature == 0 ? 0 : 1);
    }
    EXPECT_TRUE(settings().getBool(kKeyIsInAppPurchased));
    // Sums over the whole table: 16550 gems from the piles, 9920 from the packs and 10390 from the
    // chests make 36860. Emptying the wallet between products does not lower them.
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "gaeBuckEarnInApp$36860#", settings().getString("allBuckSpendEvents"));
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "gaeFoodEarnInApp$552000#", settings().getString("allFoodSpendEvents"));
}

TEST(Purchase, TheCardsSayWhatTheySell) {
    Shopper player;
    tapBuilding(player, Building::GemShop);
    player.wait(0.4F);
    using Texts = std::vector<std::string>;
    // The label's parent is the card, so its texts are the title, the amount and the price and
    // nothing of the neighbouring cards.
    EXPECT_EQ(player.texts(player.find("Sack of Gems")->getParent()), (Texts{"Sack of Gems", "300", "$4.99"}));
    player.picture("shop-gems");
    player.turnWheel(frameSize().center(), -20);
    player.wait(1);
    player.picture("shop-gems-end");
    tapClose(player);

    player.openOffer("Pack Offer");
    EXPECT_EQ(player.texts(player.find("$99.99")->getParent()->getParent()).size(), 4) << "three rewards and a price";
    player.picture("shop-packs");
    tapClose(player);
    player.openOffer("Chest Offer");
    EXPECT_EQ(player.texts(player.find("95")->getParent()->getParent()->getParent()), (Texts{"95", "$4.99"}));
    player.picture("shop-chests");
    tapClose(player);

    openPanel(PanelId::MarketGemShop);
    player.wait(0.4F);
    player.tap("bucks1.png");
    player.picture("shop-store-box");
    player.answer("Buy");
    EXPECT_EQ(amountOf(ResourceId::Bucks), 100);
}

TEST(Purchase, CancellingOrFailingLeavesEverythingAsItWas) {
    Shopper player;
    // With the service failing, Cancel and Buy must end alike: the overlay gone, the offer still
    // open and nothing paid.
    player.services().purchases.setFailing(true);
    for (const char* button : {"Cancel", "Buy"}) {
        player.choose(kRubyPack);
        EXPECT_NE(player.find<LoadingLayer>(), nullptr);
        player.answer(button);
        EXPECT_EQ(player.find<LoadingLayer>(), nullptr);
        EXPECT_TRUE(player.sees("Pack Offer"));
        tapClose(player);
    }
    EXPECT_EQ(amountOf(ResourceId::Bucks), 0);
    EXPECT_EQ(settings().getString(kKeyRewardDetailsGacha), "");
    EXPECT_FALSE(settings().getBool(kKeyIsInAppPurchased));
}

TEST(Purchase, ASlowAnswerBlocksThePanelAndIsGrantedEvenIfThePanelHasGone) {
    Shopper player;
    player.services().purchases.setAnswerDelay(3);
    player.choose(kRubyPack);
    player.answer("Buy");
    tapClose(player);
    // Only 0.1 of the 3 seconds has passed, so the tap on the close button must not have worked.
    // ASSERT rather than EXPECT, because the panel is dereferenced next.
    ASSERT_NE(player.find<PackChestOffer>(), nullptr) << "the overlay takes the touch";
    EXPECT_EQ(amountOf(ResourceId::Bucks), 0);

    // Takes the panel away by hand, so the answer arrives with no offer left to receive it.
    player.find<PackChestOffer>()->removeFromParent();
    player.wait(3);
    EXPECT_EQ(amountOf(ResourceId::Bucks), kRubyPack.gems);
    tapClose(player);
    EXPECT_EQ(player.owned(kRubyPack.creature), 1);
}

TEST(Purchase, LateSuccessesShareOneRewardPanelAndLoseNoCreature) {
    Shopper player;
    // Both arrive with no offer open and before the first reward is closed.
    reportSuccess("pack4.99");
    reportSuccess("chest4.99");
    EXPECT_EQ(player.findAll<RewardCollectPanel>().size(), 1);
    tapClose(player);
    player.returnToVillage();
    // The second close comes after a return to the village; only then must both creatures be
    // there, with 70 + 95 = 165 gems.
    tapClose(player);
    EXPECT_EQ(player.owned(3008), 1);
    EXPECT_EQ(player.owned(2891), 1);
    EXPECT_EQ(amountOf(ResourceId::Bucks), 70 + 95);
}

TEST(Purchase, ASuccessForAnotherPanelsProductIsGrantedBesideTheRunningPurchase) {
    Shopper player;
    player.choose(kRubyPack);
    // The gem pile succeeds while the pack waits for its answer: 100 gems come now and the offer
    // stays. Buy then adds 70, for 170.
    reportSuccess(kPileOfGems.storeId);
    EXPECT_EQ(amountOf(ResourceId::Bucks), kPileOfGems.gems);
    EXPECT_TRUE(player.sees("Pack Offer"));
    player.answer("Buy");
    EXPECT_EQ(amountOf(ResourceId::Bucks), kPileOfGems.gems + kRubyPack.gems);
    EXPECT_EQ(settings().getString(kKeyRewardDetailsGacha), "-2,3008");
}

TEST(Purchase, StrayAnswersGrantAndRemoveNothing) {
    Shopper player;
    player.choose(kPileOfGems);
    player.answer("Cancel");
    // A loading layer that belongs to no purchase. The stray answers must not take it for their
    // own and remove it, so the children are compared before and after.
    hud()->add(LoadingLayer::create());
    const std::vector<Node*> onTheHud = hud()->getChildren();

    InAppController::sharedManager().onPurchaseCancelled(kStore + kPileOfGems.storeId);
    // Lacks the price ending of "bucks1.99", so the id matches no row and pays no gems. The
    // purchased flag is set all the same.
    reportSuccess("bucks1");
    EXPECT_EQ(hud()->getChildren(), onTheHud);
    EXPECT_EQ(amountOf(ResourceId::Bucks), 0);
    EXPECT_TRUE(settings().getBool(kKeyIsInAppPurchased));
}

}  // namespace
}  // namespace game
