#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// Shows new creatures card by card.
class RewardCollectPanel : public StorePanel {
public:
    static RewardCollectPanel* create();
    static void addRewardInGacha(int type, int id);

    bool init();
};

}  // namespace game
