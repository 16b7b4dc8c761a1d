#include "game/shop/convert_food.h"

namespace game {

ConvertFood* ConvertFood::create() {
    return build<ConvertFood>();
}

bool ConvertFood::init() {
    initWithTouch();
    loadBackgroundColor();
    loadCrossButton();
    return true;
}

}  // namespace game
