/*
 * Checks how added experience turns into levels, grants and the progress bar, using the thresholds
 * 0, 100, 300 and 600 from SmallWorld. Grants show up in the users row and the food gift in the
 * resources table.
 */
#include <gmock/gmock.h>

#include "game/data/resources.h"
#include "game/data/rows/db_user_info.h"
#include "game/ui/level_up_show.h"
#include "tests/data/small_world.h"

namespace game {
namespace {

using namespace test_support;
using namespace testing;

class PlayerLevel : public SmallWorld {
protected:
    [[nodiscard]] std::string saved() const {
        return player.queryRows("SELECT level, coins, bucks, amount FROM users, resources WHERE resid = 2").at(0);
    }

    DBUserInfo& user = *app().user;
};

TEST_F(PlayerLevel, RisesAtTheThresholdWithAFoodGiftAtThree) {
    user.addExperience(99);
    EXPECT_EQ(saved(), "1|1800|24|100");
    EXPECT_EQ(std::pair(user.expCurrent, user.expSpan), std::pair(99, 100));
    EXPECT_EQ(player.find<LevelUpShow>(), nullptr);

    user.addExperience(1);
    EXPECT_EQ(saved(), "2|1820|26|100");

    user.addExperience(250);
    user.updateDatabase();
    // The total of 350 passes 300, which pays 30 coins, 3 bucks and 110 food. The extra save
    // before this must not pay again. The bar shows 350 - 300 = 50 of 600 - 300 = 300.
    EXPECT_EQ(saved(), "3|1850|29|210");
    EXPECT_EQ(std::pair(user.expCurrent, user.expSpan), std::pair(50, 300));
    EXPECT_EQ(player.findAll<LevelUpShow>().size(), 2);
    EXPECT_EQ(Resources::sharedManager().amountOfResource(ResourceId::Coins), 100) << "grants are not the wallet's";
}

TEST_F(PlayerLevel, ALeapIsOneRiseAndTheTopBarIsFull) {
    user.addExperience(600);

    // Going from level 1 straight to 4 pays the 40 coins and 4 bucks of level 4 alone, and passing
    // level 3 brings no food.
    EXPECT_EQ(saved(), "4|1840|28|100");
    EXPECT_EQ(player.findAll<LevelUpShow>().size(), 1);
    EXPECT_GT(user.expSpan, 0);
    EXPECT_EQ(user.expCurrent, user.expSpan);
}

TEST_F(PlayerLevel, StaysWhenNoLevelMatches) {
    user.addExperience(100);
    // The total falls to -400, below the lowest threshold of 0, so no level matches and level 2
    // stays.
    user.addExperience(-500);

    EXPECT_EQ(player.queryInt("SELECT level FROM users"), 2);
}

}  // namespace
}  // namespace game
