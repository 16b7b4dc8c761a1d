#pragma once

#include <string_view>
#include <vector>

#include "engine/widgets/scroll_view.h"
#include "game/ui/alert_view.h"
#include "game/ui/store_panel.h"

namespace game {

class ScrollableButton;

/// Where one floor stands on the map, in the window's units.
struct TOMapData {
    static TOMapData create(int id, Vec2 point) { return {id, point * uiScale()}; }

    int id = 0;
    Vec2 position;
};

/// The tower's map: fifteen floors around the current one, down a cave that scrolls.
class TowerOblivionPanel : public StorePanel, public AlertViewDelegate {
public:
    static TowerOblivionPanel* create();

    bool init();
    /// Does not wake the hub, whose display fight would overwrite the opponents. Closing opens a new hub instead.
    void removeFromParentAndCleanup(bool cleanup) override;

private:
    void loadScrollView();
    void loadTOMapDataData();
    [[nodiscard]] int getStartIndex() const;
    void loadBattles();
    void loadFloor(int floor, Vec2 at, bool mirrored);
    void markCurrentFloor(Vec2 at);
    ScrollableButton* addFloorButton(ScrollableButton* button, int floor, Vec2 at, int z);
    void setScrollViewPosition();
    void loadScoreBar();

    void battleCallBack(int floor);
    void crossBtnCallBack();
    static void coinBuyCallBack(Node* sender);

    int currentFloor = 0;
    ScrollView* scrollView = nullptr;
    std::vector<TOMapData> places;
};

}  // namespace game
