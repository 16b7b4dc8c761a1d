#pragma once

#include "engine/base/geometry.h"
#include "game/app/prelude.h"

namespace engine {
class Node;
}

namespace game {

/// The drawing order of an object at a tile: the further down the map its middle stands, the later it is drawn.
[[nodiscard]] int depthOnMap(Vec2 tile, int width, int height);

/// Adds an object's node to the village at its depth. A null node is left out.
void addToMap(Node* object, int tileX, int tileY, int width, int height);

}  // namespace game
