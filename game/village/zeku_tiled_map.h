#pragma once

#include "engine/scene/node.h"
#include "game/app/prelude.h"

namespace game {

/// The isometric grid of tiles that the village's objects stand on.
class ZEKUTiledMap : public Node {
public:
    static ZEKUTiledMap* sharedManager();

    /// The bottom vertex of a tile's diamond, in the coordinates of the grid's parent.
    [[nodiscard]] Vec2 positionForTileMap(Vec2 tile) const;
};

}  // namespace game
