#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// The fight simulator.
class SimFight : public StorePanel {
public:
    static SimFight* create();
    static SimFight* sharedManager();

    bool init();
    /// The slot of that side which shows that fighter row, or null.
    [[nodiscard]] Node* findSlot(bool /*ownSide*/, int /*myFighterId*/) const { return nullptr; }
};

}  // namespace game
