/*
 * Adds spend events to three stores, sends them through a fake HTTP client and compares the
 * recorded URLs and the settings strings that hold the stores. The base fixture has already
 * answered the launch requests and taken their URLs, so takeUrls yields what the test itself
 * caused. An event is summed into its store at once, sendDataToFireBase turns stores into
 * requests, and an answer takes the reported amounts out again.
 */
#include <gmock/gmock.h>

#include "game/profile/resource_events_manager.h"
#include "tests/profile/reporting_player.h"

namespace game {
namespace {

using namespace test_support;
using namespace testing;

class SpendEvents : public ReportingPlayer {
protected:
    static ResourceEventsManager& events() { return ResourceEventsManager::getInstance(); }

    // Copies the callback and erases its entry before calling it, because the callback may start
    // another request and so change the list. With nothing waiting, at() throws and the test
    // fails.
    void answerOldest(int status) {
        auto& waiting = player.http().inFlight;
        const HttpClient::Callback callback = waiting.at(0);
        waiting.erase(waiting.begin());
        callback({status, ""});
    }
};

// The two Fight events share one key, so 5 + 6 = 11, and "Claim" leaves no trace in the report.
// The 7 booked as gaeBuckEarn counts as food spent.
TEST_F(SpendEvents, AddUpByCauseAndGoOutInKeyOrder) {
    events().addEventForFood("gaeFoodEarn", "Fight", "Claim", 5);
    events().addEventForFood("gaeFoodEarn", "Fight", "Claim", 6);
    events().addEventForFood("gaeBuckEarn", "Other", "0", 7);
    events().sendDataToFireBase();

    EXPECT_THAT(
        takeUrls(),
        ElementsAre(
            "http://server/sablewhiskergp/send_unpaid_user_allFoodSpendEvents.php?udid=id%261&numberOfSessionPlayed=1"
            "&data=currentAppVersion-quillmoor-1.25-zeku-gaeBuckEarnOther-quillmoor-7-zeku-gaeFoodEarnFight-quillmoor-"
            "11"
            "-zeku-numberOfSessionPlayed-quillmoor-1-zeku-totalFoodEarn-quillmoor-11-zeku-totalFoodSpend-quillmoor-7"
            "-zeku-totalInAppPurchaseCount-quillmoor-0-zeku-totalLeagueCompleted-quillmoor-0"
            "-zeku-userInitialFood-quillmoor-200-zeku-userLatestBucks-quillmoor-300-zeku-userLatestFood-quillmoor-200"
            "-zeku-userLevel-quillmoor-1"));
}

// The first ax entry counts: 5 + 1 = 6, where ax$9 would have given 10. The negative bx starts
// from nothing, and the stored total of 70 gives way to 1 + 2 = 3.
TEST_F(SpendEvents, SumsOutliveALaunchButTotalsDoNot) {
    player.http().stalls = true;
    player.relaunch(
        [](Player&) { settings().setString("allBuckSpendEvents", "#ax$$5$6##ax$9#bx$-4#broken#totalBucksSpend$70#"); });
    events().addEvent("a", "x", "0", 1);
    events().addEvent("b", "x", "0", 2);

    EXPECT_THAT(settings().getString("allBuckSpendEvents"),
                AllOf(StartsWith("ax$6#bx$2#currentAppVersion$"), HasSubstr("#totalBucksEarn$0#totalBucksSpend$3#")));
}

TEST_F(SpendEvents, AStoreIsSentOnceAndClearedByAnyAnswer) {
    events().addEvent("a", "x", "0", 1);
    events().addEventForEvo("a", "x", "0", 1);
    events().addEventForFood("a", "x", "0", 1);
    events().sendDataToFireBase();
    for (const int status : {200, 500, 0}) answerOldest(status);

    EXPECT_THAT(takeUrls(), ElementsAre(HasSubstr("allBuck"), HasSubstr("allEvo"), HasSubstr("allFood")));
    for (const char* store : {"allBuckSpendEvents", "allEvoSpendEvents", "allFoodSpendEvents"}) {
        EXPECT_EQ(settings().getString(store), "") << store;
    }
}

// The store holds 5 + 3 = 8 while the first request is out. Its answer takes off the reported 5,
// from the sum and the total alike, which leaves 3 for the second request.
TEST_F(SpendEvents, AnAnswerKeepsTheEventsThatCameAfterItsRequest) {
    events().addEvent("gaeBuckEarn", "AdReward", "0", 5);
    events().sendDataToFireBase();
    events().addEvent("gaeBuckEarn", "AdReward", "0", 3);
    EXPECT_THAT(settings().getString("allBuckSpendEvents"), HasSubstr("AdReward$8#")) << "in case no answer comes";

    answerOldest(200);
    answerOldest(200);

    EXPECT_THAT(takeUrls(),
                ElementsAre(HasSubstr("AdReward-quillmoor-5-"),
                            AllOf(HasSubstr("AdReward-quillmoor-3-"), HasSubstr("BucksEarn-quillmoor-3-"))));
}

}  // namespace
}  // namespace game
