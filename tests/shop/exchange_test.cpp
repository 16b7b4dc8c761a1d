/*
 * Trades gems for coins, food and evolve material through the exchange panels, as a player would.
 * A test sets the balances, taps an offer by its price and confirms, then compares the wallet, the
 * event stores and the offers that can still be pressed. Taken offers stay closed for a period
 * that starts with the first of them, and the later tests move the clock to probe its length and
 * end.
 */
#include <gtest/gtest.h>

#include "engine/io/settings.h"
#include "game/shop/convert_coin.h"
#include "game/shop/in_app_panel.h"
#include "game/village/game_hud.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using namespace test_support;

// The search is limited to the panel, because a short text such as "20" may also stand elsewhere
// on the screen.
void tapOffer(Player& player, const char* price) {
    player.tap(byText(price).within(player.find<ExchangePanel>()));
}

// A free offer is confirmed with Claim and a priced one with Buy, so the open question tells which
// button to press.
void take(Player& player, const char* price) {
    tapOffer(player, price);
    player.tap(player.sees("Claim") ? "Claim" : "Buy");
}

/// The prices of the offers that can be pressed.
std::string openOffers(const Player& player) {
    std::string prices;
    for (Node* price : player.findAll("costLbl")) {
        // Relies on the price label sitting directly inside its button. The space after a price is
        // part of the result, as in "20 50 ".
        if (dynamic_cast<Button*>(price->getParent())->isEnabled()) prices += player.textOf(price) + " ";
    }
    return prices;
}

TEST(Exchange, EveryOfferAsksAndThenTradesForExactlyItsPrice) {
    struct Case {
        const char* button;
        int price;
        int amount;
        const char* question;
    };
    struct Shop {
        PanelId panel;
        ResourceId sold;
        std::string name;
        std::vector<Case> offers;
    };
    const std::vector<Shop> shops{
        {PanelId::CoinExchange,
         ResourceId::Coins,
         "Coins",
         {{"Free", 0, 10000, "Claim 10000 Coins for free?"},
          {"20", 20, 30000, "Are you sure to buy 30000 Coins in exchange of 20 Gems?"},
          {"50", 50, 100000, "Are you sure to buy 100000 Coins in exchange of 50 Gems?"}}},
        {PanelId::FoodExchange,
         ResourceId::Food,
         "Food",
         {{"Free", 0, 5500, "Claim 5500 Foods for free?"},
          {"20", 20, 13700, "Are you sure to buy 13700 Foods in exchange of 20 Gems?"},
          {"50", 50, 36000, "Are you sure to buy 36000 Foods in exchange of 50 Gems?"}}},
        {PanelId::MaterialExchange,
         ResourceId::EvoMaterials,
         "Evolve Material",
         {{"30", 30, 50, "Are you sure to buy 50 Evolve Material in exchange of 30 Gems?"},
          {"80", 80, 150, "Are you sure to buy 150 Evolve Material in exchange of 80 Gems?"},
          {"160", 160, 350, "Are you sure to buy 350 Evolve Material in exchange of 160 Gems?"},
          {"30", 30, 50, "Are you sure to buy 50 Evolve Material in exchange of 30 Gems?"}}}};

    Veteran player;
    for (const Shop& shop : shops) {
        openPanel(shop.panel);
        player.picture("shop-exchange-" + std::to_string(toInt(shop.sold)));
        for (const Case& offer : shop.offers) {
            SCOPED_TRACE(offer.question);
            // The gems match the price exactly, so a trade has to pass at the very limit and leave
            // 0. The 7 already owned shows that the amount is added to the balance and does not
            // replace it.
            setAmount(ResourceId::Bucks, offer.price);
            setAmount(shop.sold, 7);
            tapOffer(player, offer.button);
            EXPECT_TRUE(player.sees("Get " + shop.name + "???") && player.sees(offer.question)) << player.screen();
            player.tap(offer.price == 0 ? "Claim" : "Buy");
            EXPECT_EQ(amountOf(ResourceId::Bucks), 0);
            EXPECT_EQ(amountOf(shop.sold), 7 + offer.amount);
        }
        tapClose(player);
    }
    // The three food offers add up under one cause: 5500 + 13700 + 36000 = 55200.
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "gaeFoodEarnConvertFood$55200#",
                        settings().getString("allFoodSpendEvents"));
    // 50 for 30 gems is traded twice, so the sum is 50 + 150 + 350 + 50 = 600. It is kept in the
    // store for bucks, not in the one for evolve material.
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "gaeEvoMaterialEarnConvertEvoMaterial$600#",
                        settings().getString("allBuckSpendEvents"));
}

// With 49 gems the offer for 50 is short by one. Cancelling leads back to the offers, still open
// as nothing was taken, while Buy replaces the exchange with the gem shop. Neither way touches a
// balance.
TEST(Exchange, CancellingOrBeingShortChangesNothing) {
    Veteran player;
    const int coins = amountOf(ResourceId::Coins);
    setAmount(ResourceId::Bucks, 49);
    openPanel(PanelId::CoinExchange);
    tapOffer(player, "20");
    player.picture("shop-exchange-question");
    player.tap("Cancel");

    take(player, "50");
    EXPECT_TRUE(player.sees("You don't have enough gems to buy this"));
    player.tap("Cancel");
    EXPECT_EQ(openOffers(player), "Free 20 50 ");

    take(player, "50");
    player.tap("Buy");
    EXPECT_EQ(player.find<ConvertCoin>(), nullptr);
    EXPECT_NE(player.find<InAppPanel>(), nullptr);
    EXPECT_EQ(amountOf(ResourceId::Bucks), 49);
    EXPECT_EQ(amountOf(ResourceId::Coins), coins);
}

TEST(Exchange, ThePeriodRunsEightHoursFromTheFirstOfferAcrossARelaunch) {
    Veteran player;
    setAmount(ResourceId::Bucks, 100);
    // Three hours pass with nothing taken, and no countdown appears, so the period does not run
    // from the start of the game.
    player.moveClock(3 * kHour);
    openPanel(PanelId::CoinExchange);
    EXPECT_FALSE(player.sees("Refresh after "));
    take(player, "Free");
    player.moveClock(2 * kHour);
    take(player, "50");
    // 8 - 2 = 6 hours are left, so the second offer has not restarted the period. The other
    // reading allows for seconds that pass while the test taps.
    EXPECT_TRUE(player.sees(containing("06:00:00")) || player.sees(containing("05:59:5"))) << player.screen();
    player.picture("shop-exchange-period");

    // Six hours less a minute go by away from the village, which leaves under a minute of the
    // eight hours. The two taken offers are still closed.
    player.returnToVillage([](Player& away) { away.moveClock(6 * kHour - kMinute); });
    openPanel(PanelId::CoinExchange);
    player.step();
    EXPECT_EQ(openOffers(player), "20 ");
    EXPECT_TRUE(player.sees(containing("00:00:5"))) << player.screen();

    player.moveClock(kMinute);
    player.step();
    EXPECT_EQ(openOffers(player), "Free 20 50 ");
    EXPECT_FALSE(player.sees("Refresh after "));
}

TEST(Exchange, AClockSetBackLengthensThePeriodAndOneSetForwardEndsIt) {
    Veteran player;
    // Closes the panel before moving the clock, so the period is worked out anew when it opens
    // again. A panel has to be open when this is called.
    const auto offersAfter = [&player](int seconds) {
        tapClose(player);
        player.moveClock(seconds);
        openPanel(PanelId::FoodExchange);
        return openOffers(player);
    };
    openPanel(PanelId::FoodExchange);
    take(player, "Free");
    EXPECT_EQ(offersAfter(-kHour), "20 50 ");
    // The hour the clock went back is added to the eight: 8 + 1 = 9, give or take a second. Moving
    // forward by those nine hours then ends the period.
    EXPECT_NEAR(settings().getInt(kKeyExtraSecondsConvertFood), 9 * kHour, 1);
    EXPECT_EQ(offersAfter(9 * kHour), "Free 20 50 ");
}

}  // namespace
}  // namespace game
