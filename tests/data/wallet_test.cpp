/*
 * Checks how the wallet reads its lists of "id,amount" pairs when it credits, charges, tests a
 * price or reports earnings. Every resource starts at 100, so the expected amounts are 100 plus or
 * minus the pairs. The id -1 stands for experience, which is kept in the users table.
 */
#include <gmock/gmock.h>

#include "engine/io/settings.h"
#include "game/data/resources.h"
#include "game/data/rows/db_user_info.h"
#include "game/ui/alert_view.h"
#include "tests/data/small_world.h"

namespace game {
namespace {

using namespace test_support;
using namespace testing;

class Wallet : public SmallWorld {
protected:
    [[nodiscard]] std::vector<std::string> saved() const { return player.queryRows("SELECT amount FROM resources"); }

    Resources& wallet = Resources::sharedManager();
};

TEST_F(Wallet, PaysAndCreditsEveryPairAtOnce) {
    wallet.addResource("1,5;1,7;;4,-30;9,50;");
    wallet.addResourceForBuy("2,120;3, +12gems,ignored;-1,50");

    // Repeated ids add up: 100 + 5 + 7 = 112. A charge does not check the balance, so 100 - 120
    // gives -20. In the pair for 3, the space, the plus sign, the trailing text and the third part
    // do no harm, giving 88. Empty pairs and the unknown id 9 change nothing.
    EXPECT_THAT(saved(), ElementsAre("112", "-20", "88", "70"));
    EXPECT_EQ(player.queryInt("SELECT experience FROM users"), 50) << "experience in a price is added";
    EXPECT_EQ(wallet.amountOfResource(9), 0);
    EXPECT_TRUE(player.sees("112")) << player.screen();
}

TEST_F(Wallet, SkipsMalformedPairsAndSaturates) {
    player.log().expectError("malformed");
    // The lone 7, the id x and the amount too large for an int are skipped one by one, and the
    // pairs after them still count. The last pair would pass the largest int and stops there.
    wallet.addResource("7;x,5;2,99999999999;2,1;1,2147483647");
    // Charging the smallest int means adding 2147483648, which no int can hold, so this amount
    // stops at the largest int as well.
    wallet.addResourceForBuy("3,-2147483648");

    EXPECT_THAT(saved(), ElementsAre("2147483647", "101", "2147483647", "100"));
}

TEST_F(Wallet, ChecksEachPairOnItsOwn) {
    const std::pair<const char*, bool> cases[] = {
        {"", true},     {"1,100", true}, {"1,101", false}, {"1,60;1,60", true}, {"1,5;2,101", false},
        {"-1,0", true}, {"-1,1", false}, {"9,1", false},   {"1,999,3", true},
    };
    for (const auto& [price, affordable] : cases) {
        EXPECT_EQ(Resources::checkResourceAvailable(price, false), affordable) << price;
    }
    EXPECT_EQ(player.find<AlertView>(), nullptr);
}

TEST_F(Wallet, AShortfallOpensOneDialog) {
    // Two resources fall short here, yet a single dialog opens.
    EXPECT_FALSE(Resources::checkResourceAvailable("1,500;2,500", true));
    EXPECT_EQ(player.count("Can't Purchase!"), 1);
    player.tap("BUY");
    player.wait(1);
    EXPECT_EQ(player.find<AlertView>(), nullptr);
}

TEST_F(Wallet, ReportsEarningsToTheStoreOfEachResource) {
    Resources::addResourceEvent("Gift", "0", "1,1;2,2;3,3;4,4");

    EXPECT_THAT(settings().getString("allFoodSpendEvents"), HasSubstr("gaeFoodEarnGift$2#"));
    EXPECT_THAT(settings().getString("allBuckSpendEvents"), HasSubstr("gaeBuckEarnGift$3#"));
    EXPECT_THAT(settings().getString("allEvoSpendEvents"), HasSubstr("gaeEvoEarnGift$4#"));
    // Reporting an earning does not credit it, so the amounts stay as they were.
    EXPECT_THAT(saved(), Each("100"));
}

TEST(RewardText, TheLastPairOfAKindWins) {
    // Unlike a credit, repeated ids are not added up: 3,1 followed by 3,2 gives 2. The fields hold
    // the amounts of ids 4, 2, 3 and -1, in that order.
    EXPECT_THAT(RewardData::create("1,5;2,30;4,200;-1,9;3,1;3,2"), FieldsAre(200, 30, 2, 9));
    EXPECT_EQ(Resources::getAmountResource("1,5;2,20;1,80", ResourceId::Coins), 80);
    EXPECT_EQ(Resources::getAmountResource("2,20;1,80", ResourceId::Bucks), 0);
}

}  // namespace
}  // namespace game
