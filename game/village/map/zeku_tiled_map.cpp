/*
 * Converts between tiles and positions, and keeps one `Ground` value per tile to tell where
 * something can stand. The values lie in one flat vector, and reads and writes test the range
 * first, so a rectangle may hang over the edge. All tiles start as taken, apart from a small
 * reserved block, until `setUpGreenPlacesWithFill` frees the listed places. The marks are added to
 * the grid's parent, so the grid must be in the village before any are made.
 */
#include "game/village/map/zeku_tiled_map.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "game/ui/store_panel.h"
#include "game/village/map/green_places.h"

namespace game {
namespace {

constexpr Size kMapSize{179, 179};
constexpr Size kTileSize{64, 32};

struct SharedGrid {
    Held<ZEKUTiledMap> grid;
};

// Fractions of the size are cut off, and a side below 1 visits nothing.
template <class Visit>
void forEachTile(Vec2 origin, Size size, Visit visit) {
    for (int x = 0; x < static_cast<int>(size.width); ++x) {
        for (int y = 0; y < static_cast<int>(size.height); ++y) {
            visit(origin + Vec2{static_cast<float>(x), static_cast<float>(y)});
        }
    }
}

}  // namespace

ZEKUTiledMap* ZEKUTiledMap::sharedManager() {
    Held<ZEKUTiledMap>& shared = GameApp::shared<SharedGrid>().grid;
    if (!shared) shared = hold(create(kMapSize, kTileSize));
    return shared.get();
}

ZEKUTiledMap* ZEKUTiledMap::create(Size tiles, Size tileInPoints) {
    return build<ZEKUTiledMap>(tiles, tileInPoints);
}

bool ZEKUTiledMap::init(Size tiles, Size tileInPoints) {
    mapSize = tiles;
    tileSize = tileInPoints * uiScale();
    initialinzeTileGid();
    return true;
}

void ZEKUTiledMap::initialinzeTileGid() {
    resetTileMap();
    // Has to follow the reset, which overwrites every tile. It covers (1, 1) to (3, 3).
    setGameTileGID(Ground::Reserved, {1, 1}, {3, 3});
}

void ZEKUTiledMap::resetTileMap() {
    tileValues.assign(static_cast<std::size_t>(mapSize.width * mapSize.height), Ground::Taken);
}

void ZEKUTiledMap::removeMap() {
    removeFromParent();
    // The shared slot is emptied at once, but the grid itself is handed on to be kept until the
    // frame ends, since this method is still running on it.
    keepUntilFrameEnd(std::exchange(GameApp::shared<SharedGrid>().grid, nullptr));
}

// A step in x goes half a tile right and half a tile down, a step in y half a tile left and down.
// With tiles of 64 by 32 and the grid at the origin, (0, 0) lies at (5728, 5696) and (1, 0) at
// (5760, 5680).
Vec2 ZEKUTiledMap::positionForTileMap(Vec2 tile) const {
    return getPosition() + Vec2{tileSize.width / 2 * (tile.x - tile.y + mapSize.width),
                                tileSize.height / 2 * (2 * mapSize.height - tile.x - tile.y - 2)};
}

// Reverses `positionForTileMap`. In the same grid the local point (5728, 5712), the middle of the
// top tile, gives across 0 and down 0.5, and so tile (0, 0).
Vec2 ZEKUTiledMap::tilePosFromLocation(Vec2 location) const {
    const Vec2 point = toLocal(location);
    const float tileWidth = std::trunc(tileSize.width);
    const float across = (point.x - std::trunc(mapSize.width * tileWidth / 2)) / tileWidth;
    const float down = mapSize.height - point.y / std::trunc(tileSize.height);
    return {std::trunc(down + across), std::trunc(down - across)};
}

bool ZEKUTiledMap::isTileRangeOkAt(Vec2 tile) const {
    return tile.x >= 0 && tile.x < mapSize.width && tile.y >= 0 && tile.y < mapSize.height;
}

// Tiles with the same x lie together: (2, 5) in a grid 179 high is 2 * 179 + 5 = 363. The caller
// must have checked the range.
std::size_t ZEKUTiledMap::indexOf(Vec2 tile) const {
    return static_cast<std::size_t>(std::trunc(tile.x) * mapSize.height + std::trunc(tile.y));
}

Ground ZEKUTiledMap::tileGIDAt(Vec2 tile) const {
    return isTileRangeOkAt(tile) ? tileValues[indexOf(tile)] : Ground::Taken;
}

bool ZEKUTiledMap::isTileGIDOk(Vec2 origin, Size size) const {
    return isTileWithGIDOk(Ground::Free, origin, size);
}

bool ZEKUTiledMap::isTileWithGIDOk(Ground value, Vec2 origin, Size size) const {
    // Stays true for an empty rectangle, as no tile speaks against it.
    bool all = true;
    forEachTile(origin, size, [&](Vec2 tile) {
        all = all && (value == Ground::NotTaken ? tileGIDAt(tile) != Ground::Taken : tileGIDAt(tile) == value);
    });
    return all;
}

void ZEKUTiledMap::setTileGID(Ground value, Vec2 tile) {
    if (isTileRangeOkAt(tile)) tileValues[indexOf(tile)] = value;
}

void ZEKUTiledMap::setGameTileGID(Ground value, Vec2 origin, Size size) {
    forEachTile(origin, size, [&](Vec2 tile) { setTileGID(value, tile); });
}

void ZEKUTiledMap::setUpGreenPlacesWithFill(bool fill) {
    if (fill) {
        forEachTile({}, mapSize, [this](Vec2 tile) {
            // Only a border tile has a diagonal neighbour outside the grid: (0, 5) has (-1, 4),
            // and (178, 5) has (179, 6).
            if (!isTileRangeOkAt(tile - Vec2{1, 1}) || !isTileRangeOkAt(tile + Vec2{1, 1})) addLabelledMark(tile);
        });
    }
    for (const auto& [x0, y0, x1, y1] : green_places) {
        // Both corners belong to the place, so x from 4 to 6 is 3 tiles wide.
        const Size size{static_cast<float>(x1 - x0 + 1), static_cast<float>(y1 - y0 + 1)};
        forEachTile({static_cast<float>(x0), static_cast<float>(y0)}, size, [&](Vec2 tile) {
            // This writes `Free` over whatever the tile held, so objects must claim their ground
            // after this has run.
            removeTileAt(tile);
            if (fill) addLabelledMark(tile);
        });
    }
}

void ZEKUTiledMap::makeGreenSprite(Vec2 origin, Size size) {
    forEachTile(origin, size, [this](Vec2 tile) { addGreenMark(tile, 1000)->setOpacity(127); });
}

Node* ZEKUTiledMap::addGreenMark(Vec2 tile, int z) {
    // The anchor at the bottom middle matches the bottom vertex that `positionForTileMap` returns.
    return addSprite(getParent(), kReplaceThemePath + "green-fill.png",
                     {.at = positionForTileMap(tile), .scale = uiScale(), .z = z, .anchor = Vec2{0.5F, 0}});
}

void ZEKUTiledMap::addLabelledMark(Vec2 tile) {
    Node* mark = addGreenMark(tile, -10);
    mark->add(StorePanel::createLabel(fmt::format("{},{}", tile.x, tile.y), 16 * uiScale()), {.at = middleOf(mark)});
}

}  // namespace game
