#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/app/prelude.h"

namespace game {

enum class Ground { NotTaken = 0, Free = 9, Taken = 10, Reserved = 11 };

/// The isometric grid that the village's objects stand on: tile (0, 0) at the top, x growing to the lower right and y
/// to the lower left. It draws nothing, and starts with no free tile.
class ZEKUTiledMap : public Node {
public:
    static ZEKUTiledMap* sharedManager();
    static ZEKUTiledMap* create(Size tiles, Size tileInPoints);

    bool init(Size tiles, Size tileInPoints);
    /// Takes the grid out of the village; the next `sharedManager` makes a fresh one.
    void removeMap();

    [[nodiscard]] Size getTileSize() const { return tileSize; }
    /// The bottom vertex of a tile's diamond, in the coordinates of the grid's parent.
    [[nodiscard]] Vec2 positionForTileMap(Vec2 tile) const;
    /// The tile under a point of the window, which may lie outside the grid.
    [[nodiscard]] Vec2 tilePosFromLocation(Vec2 location) const;
    [[nodiscard]] bool isTileRangeOkAt(Vec2 tile) const;

    /// A tile outside the grid reads as taken, and cannot be written.
    [[nodiscard]] Ground tileGIDAt(Vec2 tile) const;
    [[nodiscard]] bool isTileGIDOk(Vec2 origin, Size size) const;
    /// Whether every tile of the rectangle holds that value. `NotTaken` stands for free and reserved alike.
    [[nodiscard]] bool isTileWithGIDOk(Ground value, Vec2 origin, Size size) const;
    void setTileGID(Ground value, Vec2 tile);
    void setGameTileGID(Ground value, Vec2 origin, Size size);
    void removeTileAt(Vec2 tile) { setTileGID(Ground::Free, tile); }
    void resetTileMap();

    /// Frees the ground that can be built on. With `fill`, those tiles and the grid's border are labelled.
    void setUpGreenPlacesWithFill(bool fill);
    void makeGreenSprite(Vec2 origin, Size size);

private:
    void initialinzeTileGid();
    [[nodiscard]] std::size_t indexOf(Vec2 tile) const;
    Node* addGreenMark(Vec2 tile, int z);
    void addLabelledMark(Vec2 tile);

    Size mapSize;
    Size tileSize;
    std::vector<Ground> tileValues;
};

/// Short for the shared grid.
[[nodiscard]] inline ZEKUTiledMap& grid() {
    return *ZEKUTiledMap::sharedManager();
}

}  // namespace game
