#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// Fusion.
class FusionPanel : public StorePanel {
public:
    static FusionPanel* create();
    static bool isFusionAvailable();

    bool init();
};

}  // namespace game
