/*
 * Draws one diamond for each tile of an object being placed and colours it by the ground below.
 * The offsets are fixed at creation, and showGround adds them to the current anchor, so it must be
 * called again after each move.
 */
#include "game/village/map/footprint_marks.h"

#include "game/ui/halo.h"
#include "game/ui/store_panel.h"
#include "game/village/map/zeku_tiled_map.h"

namespace game {

FootprintMarks* FootprintMarks::create(Size size) {
    return build<FootprintMarks>(size);
}

bool FootprintMarks::init(Size size) {
    for (int i = 0; i < static_cast<int>(size.width); ++i) {
        for (int j = 0; j < static_cast<int>(size.height); ++j) {
            // Offsets run back from the anchor: a 2 by 2 object gets (0,0), (0,-1), (-1,0) and
            // (-1,-1).
            const Vec2 tile{static_cast<float>(-i), static_cast<float>(-j)};
            const Vec2 at = grid().positionForTileMap(tile) - grid().positionForTileMap({});
            marks.push_back(
                {addSprite(this, kImagesStorePath + "under-product.png", {.at = at, .scale = uiScale()}), tile});
        }
    }
    return true;
}

void FootprintMarks::showAllGreen() {
    for (const Mark& mark : marks) mark.sprite->setColor(kGreen);
}

void FootprintMarks::showGround(const Footprint& footprint) {
    for (const Mark& mark : marks) {
        mark.sprite->setColor(grid().tileGIDAt(footprint.anchor + mark.tile) == Ground::Free ? kGreen : kRed);
    }
}

void showRisingMessage(Node* parent, Vec2 at, std::string_view text) {
    // It rises for two seconds, fades for one and then removes itself, so no caller has to clean
    // up.
    parent->add(withHalo(StorePanel::createLabel(text, 30 * uiScale())), {.at = at, .z = 100'000, .color = kRed})
        ->runAction(act::sequence({act::moveBy(2, scaled(0, 64)), act::fadeOut(1), act::removeSelf()}));
}

}  // namespace game
