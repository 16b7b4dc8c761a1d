#include "game/campaign/tower_oblivion.h"

#include "game/campaign/campaign_progress.h"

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

bool TowerOblivion::isTowerOblivionUnlocked() {
    return currentBattleId() >= towerOblivionUnlockBattleLevel();
}

}  // namespace game
