#include "game/events/reward_collect_panel.h"

namespace game {

RewardCollectPanel* RewardCollectPanel::create() {
    return build<RewardCollectPanel>();
}

bool RewardCollectPanel::init() {
    initWithTouch();
    loadBackgroundColor();
    loadCrossButton();
    return true;
}

void RewardCollectPanel::addRewardInGacha(int, int) {}

}  // namespace game
