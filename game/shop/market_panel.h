#pragma once

#include "game/ui/store_panel.h"
#include "game/village/panel_id.h"

namespace game {

/// The market.
class MarketPanel : public StorePanel {
public:
    static MarketPanel* create();
    static MarketPanel* sharedManager();
    void loadPanel(PanelId content);

    bool init();
};

}  // namespace game
