#pragma once

#include "game/app/game_app.h"
#include "services/rewarded_video.h"

namespace game {

/// Hears about the game's rewarded videos.
class AdMobController : public services::RewardedVideoListener {
public:
    static AdMobController& sharedManager() { return GameApp::shared<AdMobController>(); }
};

}  // namespace game
