/*
 * Launches the game on new, old, altered and killed saves and checks what it then finds in the
 * database, the settings and memory. A Player starts the game when it is constructed; the function
 * given to a relaunch edits the save before the game comes up again, and the checks then read the
 * result. The clock and the seed are the test's own, so times and random draws can be compared
 * exactly.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/io/database.h"
#include "engine/io/settings.h"
#include "game/app/constants.h"
#include "game/data/nursery_data.h"
#include "game/data/product_data.h"
#include "game/data/resources.h"
#include "game/data/rows/db_user_info.h"
#include "game/ui/level_up_show.h"
#include "services/local/local_services.h"
#include "tests/support/player.h"

namespace game {
namespace {

using namespace test_support;
using namespace testing;

TEST(Launch, ANewPlayerGetsAVillageAndATeam) {
    Player player;

    // The rows are compared as text, with the columns joined by bars, so the order of the columns
    // in the query matters.
    EXPECT_THAT(player.queryRows("SELECT UDID, coins, bucks, experience, active_screenid, level FROM users"),
                ElementsAre("deviceUDID|1800|24|0|1|1"));
    EXPECT_THAT(player.queryRows("SELECT screenid, name, last_fed - last_loved FROM screens"),
                ElementsAre("1|Village 1|14400"));
    // The join drops a product without a fighter, so two rows also prove that both have one. Their
    // team_info differs in the last number alone, 1 and 2.
    EXPECT_THAT(player.queryRows("SELECT p.productid, my_level, screenid, team_info FROM my_product p "
                                 "JOIN my_fighter USING (my_productid) ORDER BY my_productid"),
                ElementsAre("2821|1|1|1,1,1", "2830|1|1|1,1,2"));
    EXPECT_THAT(player.queryRows("SELECT product_landid, my_productid, tilex, tiley FROM my_products_land"),
                ElementsAre("2|1|89|105", "7|2|101|102"));
    EXPECT_THAT(player.queryRows("SELECT decorid, tilex, tiley, roadID FROM active_decor"), ElementsAre("986|93|94|3"));
    EXPECT_EQ(app().products.size(), 2);
    EXPECT_EQ(app().productLands.size(), 2);
    ASSERT_EQ(app().nurseries.size(), 1);
    EXPECT_FALSE(app().nurseries[0]->nurseryNode);
    EXPECT_EQ(player.audio().music, "Replace/Sound/background.mp3");
    EXPECT_THAT(services::LocalAnalytics::entries(), Contains("event\tGameApp\t0\t0\t1"));
}

TEST(Launch, ALaterLaunchKeepsThePlayerAndRenewsTheCatalogue) {
    Player player;
    // The domain depends on the seed, so it is noted here and not assumed.
    const int domain = settings().getInt(kKeyUserDomainIdKey);
    Resources::sharedManager().addResource(ResourceId::Bucks, 7);
    const int bucks = Resources::sharedManager().amountOfResource(ResourceId::Bucks);
    settings().setString(kKeyProfileName, "Ada");
    settings().setInt(kKeyGoalNo, 9);
    settings().setBool(kKeyIsAdWatchCompleted, true);
    // Emptying the catalogue shows that the launch fills it again: the products checked below take
    // their productInfo from it.
    ASSERT_TRUE(app().gameDataDatabase->execute("DELETE FROM product_info"));

    player.moveClock(kHour);
    player.relaunchAfterKill();

    EXPECT_EQ(Resources::sharedManager().amountOfResource(ResourceId::Bucks), bucks);
    EXPECT_EQ(app().products.size(), 2);
    EXPECT_EQ(app().products[0]->productInfo.productid, 2821);
    // Only the times of this visit and this session move on by the hour. The first play and the
    // last food conversion keep the time of the first launch.
    EXPECT_EQ(player.queryInt("SELECT last_visited FROM users"), kLaunchTime + kHour);
    EXPECT_EQ(settings().getInt(kKeyNumberOfSessionPlayed), 2);
    EXPECT_EQ(settings().getInt(kKeySessionStartTimeStamp), kLaunchTime + kHour);
    EXPECT_EQ(settings().getInt(kKeyFirstTimePlayTimeStamp), kLaunchTime);
    EXPECT_EQ(settings().getInt(kKeyLastConvertFoodUpdateTime), kLaunchTime);
    EXPECT_EQ(settings().getInt(kKeyUserDomainIdKey), domain);
    EXPECT_EQ(settings().getString(kKeyProfileName), "Ada");
    EXPECT_EQ(settings().getInt(kKeyGoalNo), 9);
    // A video watched and not yet claimed is still owed its gems.
    EXPECT_TRUE(settings().getBool(kKeyIsAdWatchCompleted));
}

TEST(Launch, PlayersAreSpreadOverTheDomains) {
    std::set<int> domains;
    // Six draws need not reach all four domains, so two different ones are enough. Fixed seeds
    // make the outcome the same on every run.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        Player player({.seed = seed});
        domains.insert(settings().getInt(kKeyUserDomainIdKey));
    }
    EXPECT_THAT(domains, AllOf(SizeIs(Gt(1)), IsSubsetOf({1, 2, 3, 4})));
}

TEST(Launch, AnOldSaveGainsItsTablesAndTheStartingSet) {
    Player player;
    player.relaunch([](Player& old) {
        // Without the land table the first two products have no place. The starting set is given
        // again as products 3 and 4, which take the third and fourth places in the team.
        old.execute("DROP TABLE my_products_land; DROP TABLE my_tavern_quests; DELETE FROM active_decor");
    });

    EXPECT_EQ(player.queryInt("SELECT COUNT(*) FROM my_tavern_quests"), 0);
    EXPECT_THAT(player.queryRows("SELECT my_productid FROM my_products_land"), ElementsAre("3", "4"));
    EXPECT_THAT(player.queryRows("SELECT team_info FROM my_fighter"), ElementsAre("1,1,1", "1,1,2", "1,1,3", "1,1,4"));
    EXPECT_EQ(app().products.size(), 4);
}

TEST(Launch, TheRepairCannotOverfillTheTeam) {
    Player player;
    // Two starting products and these three make five. The emptied decor brings the starting set
    // once more, which makes seven, more than the team may hold.
    for (int more = 0; more < 3; ++more) ProductData::createProductInDatabase(2821, false);
    player.relaunch([](Player& old) { old.execute("DELETE FROM active_decor"); });

    EXPECT_EQ(app().products.size(), 7);
    EXPECT_EQ(ProductData::getFighterList(FightMode::Campaign).size(), kTeamSize);
}

TEST(Launch, TheLastUserIsThePlayerAndRisesWithoutAShow) {
    Player player;
    player.relaunch([](Player& old) {
        // The new row has the experience that level 2 asks for but is stored at level 1, so the
        // launch itself has to raise it. Its screen, 77, does not exist.
        old.execute("INSERT INTO users SELECT 5, 'other', 0, 0, experience, 77, 1, 0 FROM levels WHERE levelid = 2");
    });

    EXPECT_EQ(app().user->uid, 5);
    EXPECT_EQ(player.queryInt("SELECT level FROM users WHERE uid = 5"), 2);
    EXPECT_EQ(player.find<LevelUpShow>(), nullptr);
    EXPECT_EQ(app().products.size(), 2) << "a screen that does not exist falls back to the first";
}

TEST(Launch, TheBackgroundStopsFramesAndSound) {
    Player player;
    bool ran = false;
    // Due after half a second, the probe would run within the one-second wait if frames went on in
    // the background. The same wait in the foreground lets it run.
    player.getEngine().getScene()->scheduleOnce("probe", 0.5F, [&ran] { ran = true; });

    player.background();
    player.wait(1);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(player.audio().musicPaused && player.audio().effectsPaused);

    player.foreground();
    player.wait(1);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(player.audio().musicPaused || player.audio().effectsPaused);
}

}  // namespace
}  // namespace game
