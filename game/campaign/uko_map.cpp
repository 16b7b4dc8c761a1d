#include "game/campaign/uko_map.h"

namespace game {

UKOMap* UKOMap::create() {
    return build<UKOMap>();
}

bool UKOMap::init() {
    initWithTouch();
    loadBackgroundColor();
    loadCrossButton();
    return true;
}

void UKOMap::setUKOMapVisible(bool) {}

void UKOMap::updateMainMenu() {}

}  // namespace game
