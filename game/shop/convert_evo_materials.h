#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// Sells evolution materials for gems.
class ConvertEvoMaterials : public StorePanel {
public:
    static ConvertEvoMaterials* create();

    bool init();
};

}  // namespace game
