#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// The campaign hub.
class UKOMap : public StorePanel {
public:
    static UKOMap* create();
    static void setUKOMapVisible(bool visible);
    void updateMainMenu();
    void GoalChecker() {}

    bool init();
};

}  // namespace game
