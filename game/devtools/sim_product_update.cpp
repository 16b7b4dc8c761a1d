#include "game/devtools/sim_product_update.h"

namespace game {

SimProductUpdate* SimProductUpdate::create() {
    return build<SimProductUpdate>();
}

bool SimProductUpdate::init() {
    initWithTouch();
    loadBackgroundColor();
    loadCrossButton();
    return true;
}

}  // namespace game
