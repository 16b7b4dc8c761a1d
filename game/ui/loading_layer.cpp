/*
 * Covers the window with the default dim and swallows touches without closing on one.
 */
#include "game/ui/loading_layer.h"

namespace game {

LoadingLayer* LoadingLayer::create() {
    return build<LoadingLayer>();
}

bool LoadingLayer::init() {
    if (!initWithTouch()) return false;
    loadBackgroundColor();
    return true;
}

}  // namespace game
