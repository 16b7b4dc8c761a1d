/*
 * Runs a whole first launch through the curl client against a loopback server and compares
 * complete requests. The fixture fills in the device settings, stalls the server and launches the
 * game, so a test begins with its first requests unanswered. Tests then step frames until a
 * condition holds, and let the server answer with an error or refuse. Game time stands still on a
 * manual clock, which keeps the timestamps fixed, while the network needs real time to pass.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>
#include <chrono>
#include <thread>

#include "engine/io/curl_client.h"
#include "engine/io/settings.h"
#include "game/app/constants.h"
#include "game/app/game_app.h"
#include "game/data/resources.h"
#include "game/profile/zeku_networking.h"
#include "services/local/local_services.h"
#include "tests/support/fakes.h"
#include "tests/support/log_watch.h"
#include "tests/support/loopback_server.h"
#include "tests/support/temp_folder.h"

namespace game {
namespace {

using namespace test_support;
using namespace testing;

/// A first launch that reports over the real network stack to a server that is slow to answer.
class TelemetryServer : public Test {
protected:
    // The settings come before the launch because its first reports already carry them, and the
    // stall comes before it so that no answer can slip in ahead of a test's first check.
    TelemetryServer() {
        settings().setString("deviceUuid", "a b/é");
        settings().setString("deviceName", "Zoë's box");
        settings().setString("deviceOsVersion", "6.1~rc+2");
        settings().setInt("userDomainIdKey", 3);
        server.stall();
        game.launch();
    }
    // Members are destroyed in reverse order, so the game and the services go before the engine.
    // Clearing the scene here removes its nodes while both still exist.
    ~TelemetryServer() override { engine.clearScene(); }

    // A step of 0 moves no game time, and the sleep gives the network real time, at least ten
    // seconds over the full 10,000 frames. The condition is asked once more at the end, so one
    // that comes true in the last frame counts, and it must bear being asked twice.
    bool runUntil(const std::function<bool()>& condition) {
        constexpr int kMostFrames = 10'000;
        for (int frame = 0; frame < kMostFrames && !condition(); ++frame) {
            engine.step(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    // Static, so that it can be handed to runUntil as it is. The last store to be cleared decides
    // when the wait ends.
    static bool storesAreEmpty() {
        return settings().getString("allBuckSpendEvents").empty() &&
               settings().getString("allEvoSpendEvents").empty() && settings().getString("allFoodSpendEvents").empty();
    }

    /// The whole request. Names in braces stand for what depends on the catalogue and the build.
    static std::string reportTo(const std::string& script, std::string_view query,
                                const std::string& payer = "unpaid") {
        // The wallet is read at the time of the call, so an expected request has to be built while
        // the balances are still those that were reported.
        const Resources& wallet = Resources::sharedManager();
        // This is the fixture's device id after encoding: the space becomes %20, the slash %2F,
        // and the accented letter its two UTF-8 bytes, %C3%A9.
        return "/sablewhiskergp/send_" + payer + "_user_" + script + ".php?udid=a%20b%2F%C3%A9&" +
               fmt::format(fmt::runtime(query), fmt::arg("coins", wallet.amountOfResource(ResourceId::Coins)),
                           fmt::arg("food", wallet.amountOfResource(ResourceId::Food)),
                           fmt::arg("bucks", wallet.amountOfResource(ResourceId::Bucks)),
                           fmt::arg("evo", wallet.amountOfResource(ResourceId::EvoMaterials)),
                           fmt::arg("version", app().appVersion));
    }

    // The order of these members matters. The engine is given the folder's path and the game is
    // given the services and the server's address, so those have to be built first and destroyed
    // later.
    LogWatch log;
    TempFolder folder;
    LoopbackServer server;
    Engine engine{{Size{1280, 720}, builtAssetsFolder(), folder.path(), 1, std::make_shared<ManualClock>(),
                   std::make_shared<RecordingAudio>(), makeCurlClient()}};
    services::LocalServices platform;
    GameApp game{platform.all, server.url()};
};

// With the server stalled, the status and the activity are out together while the three stores
// wait. The answer to the status lets the stores follow, even when it is an error, which makes 2 +
// 3 = 5 requests.
TEST_F(TelemetryServer, TheUploadsWaitForTheStatusAndSurviveErrors) {
    const std::string status = reportTo(
        "current_status",
        "Play_Start_Date=1705320000&Last_Played=1705320000&Total_Sessions=1&Last_Purchase_Time=0&Last_Purchase_Item=0"
        "&Last_Purchase_Price=0&User_Level=1&User_Coins={coins}&User_Foods={food}&User_Bucks={bucks}&User_Energy=0"
        "&Country=0&Language=0&Currency=0&c1=0&c2=0&c3=0&c4=0&c5=Zo%C3%AB%27s%20box&c6=6.1~rc%2B2&c7={version}"
        "&c8={evo}&c9=1280%2C720");
    const std::string activity = reportTo(
        "session_activity",
        "numberOfSessionPlayed=1&data=Session_Start_Time-quillmoor-1705320000-zeku-Last_Played-quillmoor-1705320000"
        "-zeku-GameStart-quillmoor-1-zeku-userLevel-quillmoor-1-zeku-User_Coins-quillmoor-{coins}"
        "-zeku-User_Foods-quillmoor-{food}-zeku-User_Bucks-quillmoor-{bucks}-zeku-User_DomainId-quillmoor-3"
        "-zeku-currentAppVersion-quillmoor-{version}");
    // The starting wallet is booked as an earning, so the event, the total earned and the latest
    // balance are the same number here, and the total spent is 0.
    const std::string bucks =
        reportTo("allBuckSpendEvents",
                 "numberOfSessionPlayed=1&data=currentAppVersion-quillmoor-{version}"
                 "-zeku-gaeBuckEarninitialbuck-quillmoor-{bucks}-zeku-numberOfSessionPlayed-quillmoor-1"
                 "-zeku-totalBucksEarn-quillmoor-{bucks}-zeku-totalBucksSpend-quillmoor-0"
                 "-zeku-totalInAppPurchaseCount-quillmoor-0-zeku-totalLeagueCompleted-quillmoor-0"
                 "-zeku-userLatestBucks-quillmoor-{bucks}-zeku-userLevel-quillmoor-1");
    const std::string materials =
        reportTo("allEvoSpendEvents",
                 "numberOfSessionPlayed=1&data=currentAppVersion-quillmoor-{version}"
                 "-zeku-gaeEvoEarninitialevo-quillmoor-{evo}-zeku-numberOfSessionPlayed-quillmoor-1"
                 "-zeku-totalEvoEarn-quillmoor-{evo}-zeku-totalEvoSpend-quillmoor-0"
                 "-zeku-totalInAppPurchaseCount-quillmoor-0-zeku-totalLeagueCompleted-quillmoor-0"
                 "-zeku-userLatestBucks-quillmoor-{bucks}-zeku-userLatestEvoMaterial-quillmoor-{evo}"
                 "-zeku-userLevel-quillmoor-1");
    const std::string food = reportTo(
        "allFoodSpendEvents",
        "numberOfSessionPlayed=1&data=currentAppVersion-quillmoor-{version}"
        "-zeku-gaeFoodEarninitialfood-quillmoor-{food}-zeku-numberOfSessionPlayed-quillmoor-1"
        "-zeku-totalFoodEarn-quillmoor-{food}-zeku-totalFoodSpend-quillmoor-0"
        "-zeku-totalInAppPurchaseCount-quillmoor-0-zeku-totalLeagueCompleted-quillmoor-0"
        "-zeku-userLatestBucks-quillmoor-{bucks}-zeku-userLatestFood-quillmoor-{food}-zeku-userLevel-quillmoor-1");

    ASSERT_TRUE(runUntil([this] { return server.requests().size() == 2; }));
    // Compared without order, since requests that are under way at the same time may arrive either
    // way round.
    EXPECT_THAT(server.requests(), UnorderedElementsAre(status, activity));
    EXPECT_FALSE(storesAreEmpty());

    server.answer(500);
    ASSERT_TRUE(runUntil(storesAreEmpty));
    EXPECT_THAT(server.requests(), UnorderedElementsAre(status, activity, bucks, materials, food));
}

// The battle is the third request although the first two are still unanswered, so it does not wait
// for the status as the stores do. The purchase flag turns "unpaid" into "paid" in the path.
TEST_F(TelemetryServer, APayingPlayersBattleArrivesAsItWasWritten) {
    settings().setBool(kKeyIsInAppPurchased, true);
    app().fightMode = FightMode::Tower;
    ZEKUNetworking::getInstance().sendUserBattleStatus(109'401, 0, 1, 0);

    ASSERT_TRUE(runUntil([this] { return server.requests().size() == 3; }));
    EXPECT_THAT(server.requests(),
                Contains(reportTo("battle_status",
                                  "Battle_Id=109401&Total_Sessions=1&Attempt=0&Loose=1&Win=0&User_Level=1"
                                  "&User_Coins={coins}&User_Foods={food}&User_Bucks={bucks}&User_Energy=0&Domain_Id=3"
                                  "&c1={version}&c3=0_0_0",
                                  "paid")));
}

// A connection that fails has to count as an answer too. Otherwise the stores would stay filled
// and runUntil would give up with false.
TEST_F(TelemetryServer, AServerThatIsDownEndsTheChain) {
    server.refuse();
    EXPECT_TRUE(runUntil(storesAreEmpty));
}

}  // namespace
}  // namespace game
