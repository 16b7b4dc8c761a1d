#include "game/shop/in_app_panel.h"

namespace game {

InAppPanel* InAppPanel::create() {
    return build<InAppPanel>();
}

bool InAppPanel::init() {
    initWithTouch();
    loadBackgroundColor();
    loadCrossButton();
    return true;
}

}  // namespace game
