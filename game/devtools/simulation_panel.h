#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// The developer menu.
class SimulationPanel : public StorePanel {
public:
    static SimulationPanel* create();

    bool init();
};

}  // namespace game
