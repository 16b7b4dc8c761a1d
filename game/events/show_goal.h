#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// The tutorial's speech box.
class ShowGoal : public StorePanel {
public:
    static ShowGoal* create(int goal);
    static bool isGoalComplete();

    bool init();
};

}  // namespace game
