#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// The animation viewer.
class ProductAnimTest : public StorePanel {
public:
    static ProductAnimTest* create();

    bool init();
};

}  // namespace game
