#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// The player's profile.
class PlayerProfile : public StorePanel {
public:
    static PlayerProfile* create();

    bool init();
};

}  // namespace game
