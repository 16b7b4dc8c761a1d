#include "game/devtools/product_anim_test.h"

namespace game {

ProductAnimTest* ProductAnimTest::create() {
    return build<ProductAnimTest>();
}

bool ProductAnimTest::init() {
    initWithTouch();
    loadBackgroundColor();
    loadCrossButton();
    return true;
}

}  // namespace game
