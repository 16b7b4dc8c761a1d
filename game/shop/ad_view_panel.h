#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// The free-gems video.
class AdViewPanel : public StorePanel {
public:
    static AdViewPanel* create();
    static int adViewPanelUnlockLevel();
    static bool isAdViewPanelUnlocked();
    static void loadAdViewPanel();

    bool init();
};

}  // namespace game
