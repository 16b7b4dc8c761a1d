#include "game/devtools/sim_fight.h"

namespace game {

SimFight* SimFight::create() {
    return build<SimFight>();
}

bool SimFight::init() {
    initWithTouch();
    loadBackgroundColor();
    loadCrossButton();
    return true;
}

SimFight* SimFight::sharedManager() {
    return nullptr;
}

}  // namespace game
