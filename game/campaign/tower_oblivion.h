#pragma once

#include <string>
#include <vector>

#include "game/ui/alert_view.h"

namespace game {

/// The tower ladder, which the player knows as the Cave of Evolution: a floor for each species, fought against six of
/// its kind. All that is saved is the number of floors won.
class TowerOblivion : public AlertViewDelegate {
public:
    TowerOblivion() { loadProductList(); }

    static TowerOblivion* sharedManager();

    static constexpr int towerOblivionUnlockBattleLevel() { return 16; }
    [[nodiscard]] static bool isTowerOblivionUnlocked();
    /// Opens the floor map, or says when it unlocks.
    void loadTowerOblivionPanel();

    /// The species of each floor.
    [[nodiscard]] const std::vector<int>& floors() const { return floorList; }
    /// The floors won, and so the index of the next one.
    [[nodiscard]] static int getOblivionLevel();
    static void updateWinLevel();

    /// Writes the next floor's opponents and the fight inputs, and returns the battle id.
    int loadBattleData();
    /// What the next floor pays.
    [[nodiscard]] static std::string getResourcesRewardAmount();

    void setFighterProductId(int productId) { fighterProductId = productId; }
    [[nodiscard]] int getFighterProductId() const { return fighterProductId; }
    [[nodiscard]] static int getFighterLevel();

private:
    void loadProductList();
    void createFightDetails() const;

    std::vector<int> floorList;
    bool openingReported = false;
    int fighterProductId = 2808;
};

}  // namespace game
