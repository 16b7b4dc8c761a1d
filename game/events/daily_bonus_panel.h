#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// The daily bonus calendar.
class DailyBonusPanel : public StorePanel {
public:
    static DailyBonusPanel* create();
    static bool isDailyBonusAvailable();

    bool init();
};

}  // namespace game
