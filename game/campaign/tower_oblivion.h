#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// The tower ladder.
class TowerOblivion {
public:
    static TowerOblivion* sharedManager();
    static int towerOblivionUnlockBattleLevel() { return 16; }
    static bool isTowerOblivionUnlocked();
    void loadTowerOblivionPanel();
    void loadBattleData();
    void updateWinLevel();
    int getOblivionLevel();
    std::string getResourcesRewardAmount();
};

}  // namespace game
