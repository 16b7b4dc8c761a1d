/*
 * Keeps one shared grid and turns its tiles into positions.
 */
#include "game/village/zeku_tiled_map.h"

#include "game/app/game_app.h"

namespace game {
namespace {

constexpr Size kMapSize{179, 179};
constexpr Size kTileSize{64, 32};

struct SharedGrid {
    Held<ZEKUTiledMap> grid = hold(make<ZEKUTiledMap>());
};

}  // namespace

ZEKUTiledMap* ZEKUTiledMap::sharedManager() {
    return GameApp::shared<SharedGrid>().grid.get();
}

Vec2 ZEKUTiledMap::positionForTileMap(Vec2 tile) const {
    const float half = app().uiScale / 2;
    // Before uiScale, a step in tile.x moves 32 right and 16 down, one in tile.y 32 left and 16
    // down. Tile (178, 178) has y offset 0.
    return getPosition() + Vec2{kTileSize.width * half * (tile.x - tile.y + kMapSize.width),
                                kTileSize.height * half * (2 * kMapSize.height - tile.x - tile.y - 2)};
}

}  // namespace game
