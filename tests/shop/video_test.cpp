/*
 * Plays reward videos through the Video building and checks that each one watched to its end pays
 * five gems once, whatever is pressed, and that a skipped one pays nothing. A Viewer opens the
 * panel, starts the video and waits for the reward; the tests then claim, skip, relaunch the game
 * or send the AdMobController a callback of their own.
 */
#include <gtest/gtest.h>

#include "engine/io/settings.h"
#include "game/shop/ad_mob_controller.h"
#include "game/shop/ad_reward_show_panel.h"
#include "game/shop/ad_view_panel.h"
#include "game/ui/zeku_score_bar.h"
#include "services/local/local_services.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using namespace test_support;

// Battle 5 is the first at which the building opens. The gems start at zero, so the totals below
// are video pay alone.
struct Viewer : Veteran {
    Viewer() : Veteran(5) { setAmount(ResourceId::Bucks, 0); }

    void startVideo() {
        tapBuilding(*this, Building::Video);
        waitFor("View Ad");
        tap("View Ad");
    }

    // Presses no Skip, so the video runs to its end. It returns with the reward shown but not yet
    // claimed.
    void watchVideo() {
        startVideo();
        waitFor("You have got");
    }
};

TEST(Video, UnlocksAtBattleFiveAndStaysOpenOnceTheCampaignIsWon) {
    Veteran player(4);
    tapBuilding(player, Building::Video);
    EXPECT_TRUE(player.sees("Unlocks at Battle Level 5"));
    EXPECT_EQ(player.find<AdViewPanel>(), nullptr);
    // 1000 stands for a campaign already won, where the building must not lock again.
    for (int battle : {5, 1000}) {
        reachBattle(battle);
        EXPECT_TRUE(AdViewPanel::isAdViewPanelUnlocked()) << battle;
    }
}

TEST(Video, TheButtonWaitsForAVideoOfTheGamesOwnPlacement) {
    Viewer player;
    // Keeps the local service from delivering a video, so that only the callbacks sent by hand can
    // change the button.
    player.services().videos.setFailing(true);
    tapBuilding(player, Building::Video);
    AdMobController::sharedManager().onVideoLoaded("SomeOtherPlacement");
    player.wait(2);
    // Pressing the button while it still says Loading must neither start a video nor close the
    // panel.
    player.tap("Loading");
    EXPECT_NE(player.find<AdViewPanel>(), nullptr);
    player.picture("shop-video-loading");

    AdMobController::sharedManager().onVideoLoaded("SableWhiskerRewardAdsIOS");
    player.step();
    EXPECT_TRUE(player.sees("View Ad"));
    player.picture("shop-video");
}

TEST(Video, AWatchedVideoPaysOnceWhateverIsPressedAndHowOften) {
    Viewer player;
    int gems = 0;
    for (const char* first : {"Claim", "btn-cross-normal.png"}) {
        player.watchVideo();
        player.waitFor("Claim & Watch Next");
        player.picture("shop-video-reward");
        // The first press claims, be it Claim or the cross. The presses after it come while the
        // panel is leaving and must add nothing.
        for (const char* button : {first, "Claim", "Claim & Watch Next", "btn-cross-normal.png"}) player.tap(button);
        player.wait(1.5F);
        // EXPECT_EQ evaluates its arguments once, so the expected sum grows by 5 a round, to 5 and
        // then 10. The event total below is the same 10.
        EXPECT_EQ(amountOf(ResourceId::Bucks), gems += 5);
        EXPECT_EQ(player.find<AdRewardShowPanel>(), nullptr);
        EXPECT_FALSE(player.sees("Skip"));
        tapClose(player);
        EXPECT_EQ(player.find<AdViewPanel>(), nullptr);
    }
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "gaeBuckEarnAdReward$10#", settings().getString("allBuckSpendEvents"));
}

TEST(Video, WatchNextPlaysAnotherAndASkippedOnePaysNothing) {
    Viewer player;
    // Noted before the first video, to show that claiming and moving on to the next leaves the
    // badge where it was.
    const Vec2 badge = ZEKUScoreBar::sharedManager()->levelButton->getPosition();
    player.watchVideo();
    EXPECT_TRUE(player.sees("Loading"));
    player.waitFor("Claim & Watch Next");
    player.tap("Claim & Watch Next");
    player.waitFor("Skip");
    EXPECT_EQ(player.find<AdViewPanel>(), nullptr);
    EXPECT_EQ(ZEKUScoreBar::sharedManager()->levelButton->getPosition(), badge);

    player.tap("Skip");
    player.waitFor("Watch Again");
    EXPECT_TRUE(player.sees("You didn't finish the video"));
    EXPECT_FALSE(player.sees("Claim"));
    player.picture("shop-video-skipped");
    player.tap("Watch Again");
    player.waitFor("Skip");
    // Five from the first video only: the second was skipped and the third is still playing.
    EXPECT_EQ(amountOf(ResourceId::Bucks), 5);
}

TEST(Video, ASecondDismissalOfOneVideoOffersNoSecondReward) {
    Viewer player;
    player.watchVideo();
    // The video has already been dismissed once, so this repeated callback must bring the apology
    // and no second reward.
    AdMobController::sharedManager().onVideoWillDismiss(AdMobController::kPlacement);
    EXPECT_TRUE(player.sees("Sorry"));
    EXPECT_EQ(player.count("You have got"), 1);
}

TEST(Video, AVideoWatchedBeforeAKillIsClaimedOnceAfterIt) {
    Viewer player;
    player.watchVideo();
    // The reward was shown but not claimed, so it has to survive the kill. After the claim, a
    // second kill must not bring it back.
    player.relaunchAfterKill();
    player.waitFor("You have got");
    player.picture("shop-video-owed");
    player.tap("Claim");
    player.wait(1.5F);
    EXPECT_EQ(amountOf(ResourceId::Bucks), 5);

    player.relaunchAfterKill();
    player.wait(1);
    EXPECT_FALSE(player.sees("You have got"));
    EXPECT_EQ(amountOf(ResourceId::Bucks), 5);
}

}  // namespace
}  // namespace game
