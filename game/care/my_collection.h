#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// The grid of owned creatures.
class MyCollection : public StorePanel {
public:
    static MyCollection* create();

    bool init();
};

}  // namespace game
