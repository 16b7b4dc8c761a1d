#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// The idle reward strip.
class SimAutoReward : public StorePanel {
public:
    static SimAutoReward* create();
    static SimAutoReward* sharedManager() { return nullptr; }

    bool init();
    void updateReward() {}
};

}  // namespace game
