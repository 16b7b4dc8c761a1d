#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// The idle reward strip.
class SimAutoReward : public StorePanel {
public:
    static SimAutoReward* create();

    bool init();
};

}  // namespace game
