#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// The pack and chest offers.
class PackChestOffer : public StorePanel {
public:
    static PackChestOffer* create();

    bool init();
};

}  // namespace game
