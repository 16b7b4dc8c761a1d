#include "game/care/product_update.h"

namespace game {

ProductUpdate* ProductUpdate::create() {
    return build<ProductUpdate>();
}

bool ProductUpdate::init() {
    initWithTouch();
    loadBackgroundColor();
    loadCrossButton();
    return true;
}

}  // namespace game
