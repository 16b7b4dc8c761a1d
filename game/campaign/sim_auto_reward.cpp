#include "game/campaign/sim_auto_reward.h"

namespace game {

SimAutoReward* SimAutoReward::create() {
    return build<SimAutoReward>();
}

bool SimAutoReward::init() {
    initWithTouch();
    loadBackgroundColor();
    loadCrossButton();
    return true;
}

}  // namespace game
