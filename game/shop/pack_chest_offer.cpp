#include "game/shop/pack_chest_offer.h"

namespace game {

PackChestOffer* PackChestOffer::create() {
    return build<PackChestOffer>();
}

bool PackChestOffer::init() {
    initWithTouch();
    loadBackgroundColor();
    loadCrossButton();
    return true;
}

}  // namespace game
