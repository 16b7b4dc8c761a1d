#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// Sells coins for gems.
class ConvertCoin : public StorePanel {
public:
    static ConvertCoin* create();

    bool init();
};

}  // namespace game
