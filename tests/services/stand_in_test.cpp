/*
 * Tries the local services for purchases, videos, analytics and the device on a test stage. The
 * fixture is itself the purchase and video listener and writes a callback down as a line, which
 * heard() hands over and forgets. Tests press the buttons on screen, let stage time pass and
 * compare the lines exactly, so an extra or repeated callback fails too. The waits are chosen to
 * fall just before and just after a delay runs out.
 */
#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "services/local/local_services.h"
#include "tests/support/stage.h"

namespace services {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kProduct = "com.quillmoor.brackenhollow.chest.a99.99";

class StandIns : public testing::Test, PurchaseListener, RewardedVideoListener {
protected:
    StandIns() {
        local.purchases.setListener(this);
        local.videos.setListener(this);
    }

    /// What the listeners have heard since the last time.
    std::vector<std::string> heard() { return std::exchange(calls, {}); }

    // The box stays open until a button is tapped. The short wait is enough for an answer without
    // a delay, but not for one that has been set to take seconds.
    void buy(const char* button) {
        local.purchases.purchase(kProduct);
        stage.tap(button);
        stage.wait(0.1F);
    }

    // A cache request is answered between 0.4 and 0.6 seconds, so this wait covers it. The check
    // after show() finds no "present" yet: that callback comes later, and the tests that call this
    // expect it first.
    void startVideo() {
        local.videos.cache("ad");
        stage.wait(0.6F);
        local.videos.show("ad");
        EXPECT_THAT(heard(), ElementsAre("loaded ad"));
    }

    // Declared before the services, so the stage exists when they are built and outlives them.
    test_support::Stage stage;
    LocalServices local;

private:
    void onPurchaseSuccess(const std::string& id) override { calls.push_back("success " + id); }
    void onPurchaseFailure(const std::string& id, const std::string&) override { calls.push_back("failure " + id); }
    void onPurchaseCancelled(const std::string& id) override { calls.push_back("cancelled " + id); }
    void onVideoLoaded(const std::string& name) override { calls.push_back("loaded " + name); }
    void onVideoLoadFailed(const std::string& name, const std::string&) override { calls.push_back("failed " + name); }
    void onVideoWillPresent(const std::string&) override { calls.emplace_back("present"); }
    // No test expects this line, so a call of it during a video would fail the exact lists.
    void onVideoWillDismiss(const std::string&) override { calls.emplace_back("will dismiss"); }
    void onVideoDismissed(const std::string&) override { calls.emplace_back("dismissed"); }
    void onReward(const std::string&, const std::string&, double) override { calls.emplace_back("reward"); }

    std::vector<std::string> calls;
};

// The listener counts touches that reach the scene. Neither the tap beside the box nor the one on
// Cancel may get through. The same tap after closing does, which shows that the listener was
// working.
TEST_F(StandIns, ThePurchaseBoxNamesTheProductAndCoversTheGame) {
    int touches = 0;
    stage.scene()->listenToTouches({.began = [&](const engine::Touch&) { return ++touches > 0; }});
    local.purchases.purchase(kProduct);
    stage.tapAt({10, 10});
    stage.picture("purchase-box");
    EXPECT_TRUE(stage.sees(kProduct) && stage.sees("No money is charged.")) << stage.screen();

    stage.tap("Cancel");
    EXPECT_EQ(touches, 0);
    stage.tapAt({10, 10});
    EXPECT_EQ(touches, 1);
}

TEST_F(StandIns, EveryPurchaseGetsExactlyOneAnswer) {
    buy("Buy");
    buy("Cancel");
    local.purchases.setFailing(true);
    buy("Buy");
    EXPECT_THAT(heard(), ElementsAre("success " + kProduct, "cancelled " + kProduct, "failure " + kProduct));

    local.purchases.setFailing(false);
    // The 0.1 seconds inside buy() fall short of the delay, and the further 3 carry it past.
    local.purchases.setAnswerDelay(3);
    buy("Buy");
    EXPECT_THAT(heard(), IsEmpty());
    stage.wait(3);
    EXPECT_THAT(heard(), ElementsAre("success " + kProduct));
}

// After 2.5 + 2.3 = 4.8 seconds the video is still running, and at 5.2 it has ended, with the
// reward ahead of the dismissal. Showing it again without a new cache request stays silent for
// longer than a video lasts.
TEST_F(StandIns, AVideoWatchedToItsEndRewardsBeforeItIsDismissedAndIsUsedUp) {
    startVideo();
    stage.wait(2.5F);
    stage.picture("video-box");
    stage.wait(2.3F);
    EXPECT_THAT(heard(), ElementsAre("present"));
    stage.wait(0.4F);
    EXPECT_THAT(heard(), ElementsAre("reward", "dismissed"));

    local.videos.show("ad");
    stage.wait(6);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(StandIns, ASkippedVideoEarnsNothing) {
    startVideo();
    stage.tap("Skip");
    // Longer than a whole video, so a reward that merely came late would be noticed.
    stage.wait(6);
    EXPECT_THAT(heard(), ElementsAre("present", "dismissed"));
}

TEST_F(StandIns, EveryCacheRequestIsAnswered) {
    local.videos.setFailing(true);
    local.videos.cache("ad");
    local.videos.cache("ad");
    stage.wait(0.4F);
    EXPECT_THAT(heard(), IsEmpty());
    stage.wait(0.2F);
    EXPECT_THAT(heard(), ElementsAre("failed ad", "failed ad"));
}

// A thousand lines of more than 400 characters make over 400,000 in total. The tab and the line
// break inside the names become spaces, because they separate fields and lines in the log. A line
// cut at its front would fail the check of its beginning.
TEST_F(StandIns, TheAnalyticsLogKeepsItsNewestWholeLinesWithinItsBound) {
    const std::string label(400, 'x');
    for (int value = 1; value <= 1000; ++value) local.analytics.logEvent("a\tb", "c\nd", label, value);
    EXPECT_LE(engine::files().read(stage.dataFolder().path() + "analytics.log")->size(), LocalAnalytics::kMaxBytes);
    EXPECT_THAT(LocalAnalytics::entries(), testing::Each(testing::StartsWith("event\ta b\tc d\t" + label)));
    EXPECT_THAT(LocalAnalytics::entries().back(), testing::EndsWith("\t1000"));
}

// The name is present but empty and the version is absent. The second init() leaves the first
// alone and fills in the second.
TEST_F(StandIns, TheDeviceFillsInOnlyWhatIsAbsentAndKeepsTheLatestNotification) {
    engine::Settings& settings = engine::settings();
    local.device.init();
    const std::string id = settings.getString(kDeviceUuidKey);
    settings.setString(kDeviceNameKey, "");
    settings.remove(kDeviceOsVersionKey);
    LocalDeviceBridge device;
    device.init();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(settings.getString(kDeviceUuidKey), id);
    EXPECT_EQ(settings.getString(kDeviceNameKey), "");
    EXPECT_NE(settings.getString(kDeviceOsVersionKey), "");

    // Both use id 5, so the later one takes the place of the earlier.
    device.showLocalNotification("early", 1, 5);
    device.showLocalNotification("late", 60, 5);
    EXPECT_EQ(device.notifications().at(5).message, "late");
    EXPECT_TRUE(stage.log().contains("late"));
}

}  // namespace
}  // namespace services
