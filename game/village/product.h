#pragma once

#include "engine/scene/node.h"
#include "game/app/prelude.h"

namespace game {

/// An owned creature on the village map.
class Product : public Node {
public:
    static Product* create(int /*productIndex*/) { return make<Product>(); }
};

}  // namespace game
