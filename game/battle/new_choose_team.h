#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// Team selection.
class NewChooseTeam : public StorePanel {
public:
    static NewChooseTeam* create(FightMode team, bool withFight);

    bool init();
};

}  // namespace game
