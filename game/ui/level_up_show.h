#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// Celebrates the player's new level. A touch anywhere closes it.
class LevelUpShow : public StorePanel {
public:
    static LevelUpShow* create();

    bool init();

private:
    void loadUserLevel();
    void onTouchEnded(const Touch& touch) override;
};

}  // namespace game
