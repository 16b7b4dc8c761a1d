#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// Sells food for gems.
class ConvertFood : public StorePanel {
public:
    static ConvertFood* create();

    bool init();
};

}  // namespace game
