/*
 * Builds the node of one owned creature and the animated body inside it. `setProductzOrder` reads
 * the parent's middle, so the node must already hang in a habitat when it is called.
 */
#include "game/village/map/product.h"

#include "game/body/product_body.h"
#include "game/data/product_data.h"
#include "game/ui/layout.h"

namespace game {

Product* Product::create(int productIndex) {
    return build<Product>(productIndex);
}

bool Product::init(int productIndex) {
    if (productIndex < 0 || productIndex >= std::ssize(app().products)) return false;
    Objects::init(Type::Creature, productIndex);
    addAllAnimation();
    return true;
}

void Product::addAllAnimation() {
    removeChild(body.get());
    body = add(ProductBody::create(app().products[index]->myProduct->productid, productAgeLevel(), true));
    body->randomIdle = true;
    body->startNewAnimation(0);
}

void Product::setProductzOrder() {
    const Vec2 home = middleOf(getParent());
    body->setPosition(home);
    body->homeX = home.x;
    body->homeY = home.y;
    // A lower home gets a higher z: y 300 gives 700, y 200 gives 800.
    setZ(static_cast<int>(1000 - home.y));
}

}  // namespace game
