#include "game/campaign/map_design.h"

namespace game {

MapDesign* MapDesign::create() {
    return build<MapDesign>();
}

bool MapDesign::init() {
    initWithTouch();
    loadBackgroundColor();
    loadCrossButton();
    return true;
}

}  // namespace game
