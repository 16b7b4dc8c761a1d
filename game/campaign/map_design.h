#pragma once

#include <memory>

#include "engine/widgets/scroll_view.h"
#include "game/ui/store_panel.h"

namespace game {

class MapData;
class ScrollableButton;

/// The battle map: the current map's battles as stops on a road that scrolls sideways. Only the current battle
/// answers a tap, which leads to team selection.
class MapDesign : public StorePanel {
public:
    static MapDesign* create();

    bool init();

private:
    void loadBattleData();
    /// Replaces the opponent rows with those of the current battle.
    void loadFighterData() const;
    /// The index of the current battle, or 0.
    [[nodiscard]] int findHighestLevelIndex() const;
    void scrollToHighestUnlockPosition();
    void addOblivionBanner();

    void battleCallBack(Node* sender);
    void loadOblivion();

    // The road.

    /// With `unlocking`, the current battle is left looking locked, for `unlockNewBattle` to open.
    void loadAllBattles(bool unlocking);
    void loadRoad();
    void loadBattle(int index, bool unlocking);
    void unlockNewBattle(int index);
    [[nodiscard]] Vec2 positionOf(int index) const;
    ScrollableButton* addToRoad(ScrollableButton* button, int index, Vec2 at);
    ScrollableButton* addOpenNode(int index);
    ScrollableButton* addFightButton(int index);
    /// The dots that lead to a battle from the one before.
    std::vector<Sprite*> addDots(int index);
    void addBossMarker(int index);
    static void addHand(ScrollableButton* button);

    std::shared_ptr<MapData> mapData;
    ScrollView* scrollView = nullptr;
    /// Of each of the road's pictures, in points.
    float pictureWidth = 0;
};

}  // namespace game
