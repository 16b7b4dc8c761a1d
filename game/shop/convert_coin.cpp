#include "game/shop/convert_coin.h"

namespace game {

ConvertCoin* ConvertCoin::create() {
    return build<ConvertCoin>();
}

bool ConvertCoin::init() {
    initWithTouch();
    loadBackgroundColor();
    loadCrossButton();
    return true;
}

}  // namespace game
