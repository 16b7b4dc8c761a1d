#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// The fight simulator.
class SimFight : public StorePanel {
public:
    static SimFight* create();
    static SimFight* sharedManager();

    bool init();
};

}  // namespace game
