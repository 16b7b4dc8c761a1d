/*
 * Works out which tiles an object covers, whether they are free and how deep it stands, counting
 * back from its anchor.
 */
#include "game/village/map/footprint.h"

#include <algorithm>

#include "game/data/map_placement.h"
#include "game/village/map/zeku_tiled_map.h"

namespace game {

Footprint Footprint::of(int tileX, int tileY, int width, int height) {
    // Keeps odd rows in bounds: a side of 50 becomes 20, and a negative one 0.
    const auto side = [](int tiles) { return static_cast<float>(std::clamp(tiles, 0, kLongestSide)); };
    return {{static_cast<float>(tileX), static_cast<float>(tileY)}, {side(width), side(height)}};
}

bool Footprint::covers(Vec2 tile) const {
    // Both ends count: anchor 10 with width 3 covers 8 to 10.
    return tile.x >= origin().x && tile.x <= anchor.x && tile.y >= origin().y && tile.y <= anchor.y;
}

bool Footprint::isFree() const {
    // The corners are tested first, so tiles are looked up only when both are in range.
    return grid().isTileRangeOkAt(origin()) && grid().isTileRangeOkAt(anchor) && grid().isTileGIDOk(origin(), size);
}

int Footprint::depth() const {
    return depthOnMap(anchor, static_cast<int>(size.width), static_cast<int>(size.height));
}

}  // namespace game
