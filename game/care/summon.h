#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// The summon packs.
class Summon : public StorePanel {
public:
    static Summon* create();

    bool init();
};

}  // namespace game
