#pragma once

#include "game/village/objects.h"

namespace game {

class ProductBody;

/// An owned creature, strolling about its habitat.
class Product : public Objects {
public:
    /// Null for an index outside `GameApp::products`.
    static Product* create(int productIndex);

    bool init(int productIndex);
    /// Puts the body in the middle of the habitat that holds this node, between its two layers.
    void setProductzOrder();

private:
    void addAllAnimation();

    Weak<ProductBody> body;
};

}  // namespace game
