#include "game/shop/ad_view_panel.h"

#include "game/village/game_hud.h"

namespace game {

AdViewPanel* AdViewPanel::create() {
    return build<AdViewPanel>();
}

bool AdViewPanel::init() {
    initWithTouch();
    loadBackgroundColor();
    loadCrossButton();
    return true;
}

int AdViewPanel::adViewPanelUnlockLevel() {
    return 5;
}

bool AdViewPanel::isAdViewPanelUnlocked() {
    return false;
}

void AdViewPanel::loadAdViewPanel() {
    openPanel(PanelId::Video);
}

}  // namespace game
