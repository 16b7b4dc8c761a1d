#include "game/shop/market_panel.h"

namespace game {

MarketPanel* MarketPanel::create() {
    return build<MarketPanel>();
}

bool MarketPanel::init() {
    initWithTouch();
    loadBackgroundColor();
    loadCrossButton();
    return true;
}

MarketPanel* MarketPanel::sharedManager() {
    return create();
}

void MarketPanel::loadPanel(PanelId) {}

}  // namespace game
