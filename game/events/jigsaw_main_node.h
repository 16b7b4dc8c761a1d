#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// The jigsaw.
class JigsawMainNode : public StorePanel {
public:
    static JigsawMainNode* create();
    static bool isFreeClaimAvailable();

    bool init();
};

}  // namespace game
