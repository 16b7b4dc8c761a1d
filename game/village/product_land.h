#pragma once

#include "engine/scene/node.h"
#include "game/app/prelude.h"

namespace game {

/// A habitat on the village map.
class ProductLand : public Node {
public:
    static ProductLand* create(int /*landIndex*/) { return make<ProductLand>(); }
};

}  // namespace game
