#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// The three seconds between team selection and the fight, which it opens before it removes itself.
class FightLoadingPanel : public StorePanel {
public:
    static FightLoadingPanel* create();

    bool init();

private:
    void loadLabel();
    void openFight();
};

}  // namespace game
