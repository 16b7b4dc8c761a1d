/*
 * Adds village objects to the tiled map's parent, at a depth worked out from their tile and size.
 */
#include "game/data/map_placement.h"

#include "engine/base/numbers.h"
#include "game/village/map/zeku_tiled_map.h"

namespace game {
namespace {

constexpr int kDepthOffset = 10;

}  // namespace

int depthOnMap(Vec2 tile, int width, int height) {
    const int halfWidth = width / 2;
    const int halfHeight = height / 2;
    // A 3 by 3 object at tile (12, 9) gets (12 - 1) + (9 - 1) - 10 = 9.
    return truncateToInt((double{tile.x} - halfWidth) + (double{tile.y} - halfHeight) - kDepthOffset);
}

void addToMap(Node* object, int tileX, int tileY, int width, int height) {
    const Vec2 tile{static_cast<float>(tileX), static_cast<float>(tileY)};
    if (Node* ground = ZEKUTiledMap::sharedManager()->getParent()) {
        ground->add(object, {.z = depthOnMap(tile, width, height)});
    }
}

}  // namespace game
