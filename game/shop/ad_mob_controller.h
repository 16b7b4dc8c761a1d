#pragma once

#include "game/app/game_app.h"
#include "services/rewarded_video.h"

namespace game {

/// Turns what the video service reports into two settings flags, which the video panels watch, and opens the reward
/// panel after each video.
class AdMobController : public services::RewardedVideoListener {
public:
    static constexpr const char* kPlacement = "SableWhiskerRewardAds";

    static AdMobController& sharedManager() { return GameApp::shared<AdMobController>(); }

    void onVideoLoaded(const std::string& placement) override;
    void onVideoDismissed(const std::string& placement) override;
    void onVideoWillDismiss(const std::string& placement) override;
    void onReward(const std::string& placement, const std::string& currency, double amount) override;

    /// Whether a video is ready to show. Each launch finds that out anew, so it waits for no disk.
    static void storeVideoReady(bool ready);
};

}  // namespace game
