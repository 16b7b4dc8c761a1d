#include "game/care/fusion_panel.h"

namespace game {

FusionPanel* FusionPanel::create() {
    return build<FusionPanel>();
}

bool FusionPanel::init() {
    initWithTouch();
    loadBackgroundColor();
    loadCrossButton();
    return true;
}

bool FusionPanel::isFusionAvailable() {
    return false;
}

}  // namespace game
