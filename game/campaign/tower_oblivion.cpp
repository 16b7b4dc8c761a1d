#include "game/campaign/tower_oblivion.h"

namespace game {

TowerOblivion* TowerOblivion::sharedManager() {
    return &GameApp::shared<TowerOblivion>();
}

void TowerOblivion::loadTowerOblivionPanel() {}

void TowerOblivion::loadBattleData() {}

void TowerOblivion::updateWinLevel() {}

int TowerOblivion::getOblivionLevel() {
    return 0;
}

std::string TowerOblivion::getResourcesRewardAmount() {
    return {};
}

}  // namespace game
