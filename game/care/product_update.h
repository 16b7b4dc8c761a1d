#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// The creature detail and level-up panel.
class ProductUpdate : public StorePanel {
public:
    static ProductUpdate* create();

    bool init();
};

}  // namespace game
