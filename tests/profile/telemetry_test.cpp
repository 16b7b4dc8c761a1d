/*
 * Compares the URLs of the status, battle and activity reports as a fake HTTP client records them.
 * The prepared device has resource amounts of 100 times their id, so coins, food, bucks and evolve
 * material read 100, 200, 300 and 400. Launch reports are checked in launchUrls, which the fixture
 * has set aside, and later ones through takeUrls.
 */
#include <gmock/gmock.h>

#include "game/app/constants.h"
#include "game/data/product_data.h"
#include "game/profile/zeku_networking.h"
#include "services/local/local_services.h"
#include "tests/profile/reporting_player.h"

namespace game {
namespace {

using namespace test_support;
using namespace testing;

using Telemetry = ReportingPlayer;

const std::string kUnpaid = "http://server/sablewhiskergp/send_unpaid_user_";

// The fixture has answered requests until none was left, so the chain has run to its end: status,
// activity, then the bucks, evolve material and food stores in that order.
TEST_F(Telemetry, TheFirstLaunchReportsItselfAndTheStartingWallet) {
    EXPECT_THAT(launchUrls, ElementsAre(HasSubstr("current_status.php"), HasSubstr("-zeku-GameStart-quillmoor-1-"),
                                        HasSubstr("gaeBuckEarninitialbuck-quillmoor-300-"),
                                        HasSubstr("gaeEvoEarninitialevo-quillmoor-400-"),
                                        HasSubstr("gaeFoodEarninitialfood-quillmoor-200-")));
    EXPECT_EQ(player.services().device.notifications().at(5).delaySeconds, kHour);
}

// Five seconds on the clock move Last_Played from 1705320000 to 1705320005 and leave
// Play_Start_Date alone. Commas, the apostrophe and the ampersand are encoded, while the dot and
// the tilde stay as they are.
TEST_F(Telemetry, TheStatusCarriesEveryValueEncoded) {
    settings().setString(kKeyCreatedFusionProducts, "7,8,");
    player.moveClock(5);
    ZEKUNetworking::getInstance().sendUnPaidUserCurrentStatus();

    EXPECT_THAT(
        takeUrls(),
        ElementsAre(kUnpaid +
                    "current_status.php?udid=id%261&Play_Start_Date=1705320000&Last_Played=1705320005&Total_Sessions=1"
                    "&Last_Purchase_Time=0&Last_Purchase_Item=0&Last_Purchase_Price=0&User_Level=1&User_Coins=100"
                    "&User_Foods=200&User_Bucks=300&User_Energy=0&Country=0&Language=0&Currency=0&c1=0&c2=7%2C8%2C&c3=0"
                    "&c4=0&c5=Zo%C3%AB%27s%20box&c6=6.1~rc&c7=1.25&c8=400&c9=1920%2C1080"));
}

// An attempt carries no team, a loss puts it in c3 and a win in c2. The third call sets both flags
// and is reported as a win. In tower mode the summary is 0_0_0 although the same products are
// still there.
TEST_F(Telemetry, ABattleResultCarriesTheTeam) {
    app().products[0]->productInfo.star = app().products[1]->productInfo.star = 2;
    app().products[1]->myFighter.fighter_level = 4;
    ZEKUNetworking& sender = ZEKUNetworking::getInstance();
    sender.sendUserBattleStatus(7, 1, 0, 0);
    sender.sendUserBattleStatus(7, 0, 1, 0);
    sender.sendUserBattleStatus(7, 0, 1, 1);
    app().fightMode = FightMode::Tower;
    settings().setBool(kKeyIsInAppPurchased, true);
    sender.sendUserBattleStatus(109'401, 0, 0, 1);

    const std::string start =
        kUnpaid +
        "battle_status.php?udid=id%261&Battle_Id=7&Total_Sessions=1&Attempt=1&Loose=0&Win=0&User_Level=1"
        "&User_Coins=100&User_Foods=200&User_Bucks=300&User_Energy=0&Domain_Id=3&c1=1.25";
    EXPECT_THAT(takeUrls(), ElementsAre(start, EndsWith("&c1=1.25&c3=2_2_2.5"), EndsWith("&c1=1.25&c2=2_2_2.5"),
                                        AllOf(HasSubstr("/send_paid_user_battle_status.php"), EndsWith("&c2=0_0_0"))));
}

// The activity's value is the seconds since the session began plus one: 10 after nine seconds, as
// GameStart has 1 at second 0.
TEST_F(Telemetry, ActivitiesAreForTheFirstSessionOnly) {
    player.moveClock(9);
    ZEKUNetworking::getInstance().sendUserActivity("Ok Tap");
    EXPECT_THAT(
        takeUrls(),
        ElementsAre(
            kUnpaid +
            "session_activity.php?udid=id%261&numberOfSessionPlayed=1&data=Session_Start_Time-quillmoor-1705320000"
            "-zeku-Last_Played-quillmoor-1705320009-zeku-Ok%20Tap-quillmoor-10-zeku-userLevel-quillmoor-1"
            "-zeku-User_Coins-quillmoor-100-zeku-User_Foods-quillmoor-200-zeku-User_Bucks-quillmoor-300"
            "-zeku-User_DomainId-quillmoor-3-zeku-currentAppVersion-quillmoor-1.25"));

    // This begins session two, in which neither the launch nor the tap sends an activity.
    player.relaunch();
    ZEKUNetworking::getInstance().sendUserActivity("OkButtonTap");
    EXPECT_THAT(takeUrls(), ElementsAre(HasSubstr("current_status.php")));
}

// The first round lacks the server, the second the device id. The stores have to stay empty as
// well, so events do not pile up where they could never be sent.
TEST(SilentTelemetry, NothingLeavesWithoutAServerOrADeviceId) {
    for (const auto& [server, deviceId] : {std::pair{"", "id"}, std::pair{"http://server", ""}}) {
        const auto setDeviceId = [id = deviceId](Player&) { settings().setString("deviceUuid", id); };
        Player player({.telemetryUrl = server, .prepare = setDeviceId});
        ZEKUNetworking::getInstance().sendUserBattleStatus(1, 1, 0, 0);
        player.relaunch();

        EXPECT_THAT(player.http().urls, IsEmpty());
        EXPECT_EQ(settings().getString("allBuckSpendEvents"), "");
    }
}

}  // namespace
}  // namespace game
