#pragma once

#include "game/ui/store_panel.h"

namespace game {

class FightDragon_Auto;

/// The result screen.
class FightWinLoose : public StorePanel {
public:
    static FightWinLoose* create(FightDragon_Auto* fight, bool win);

    bool win = false;
};

}  // namespace game
