#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// The upgrade simulation picker.
class SimProductUpdate : public StorePanel {
public:
    static SimProductUpdate* create();

    bool init();
};

}  // namespace game
