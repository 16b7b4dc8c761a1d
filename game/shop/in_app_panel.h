#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// The gem bundles.
class InAppPanel : public StorePanel {
public:
    static InAppPanel* create();

    bool init();
};

}  // namespace game
