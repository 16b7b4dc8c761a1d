#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// The battle map.
class MapDesign : public StorePanel {
public:
    static MapDesign* create();

    bool init();
};

}  // namespace game
