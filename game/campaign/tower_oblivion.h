#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// The tower ladder.
class TowerOblivion {
public:
    static TowerOblivion* sharedManager();
    void loadTowerOblivionPanel();
    void loadBattleData();
    void updateWinLevel();
    int getOblivionLevel();
    std::string getResourcesRewardAmount();
};

}  // namespace game
