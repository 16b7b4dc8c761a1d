/*
 * Puts each species of the catalogue on one scene, checks that every part of its body has a
 * picture, and lets all the bodies animate together until each has repeated its animation.
 */
#include "game/data/rows/db_product_info.h"
#include "tests/body/body_fixture.h"

namespace game {
namespace {

class ShippedBodies : public BodyFixture {};

TEST_F(ShippedBodies, EverySpeciesHasAllItsPartsAndKeepsPlaying) {
    constexpr int kColumns = 15;
    std::vector<ProductBody*> bodies;
    for (const DBProductInfo& species : DBProductInfo::all()) {
        // Bodies fill rows of 15, counted by those already placed: number 16 gives row 1 and
        // column 1, so it stands at (134, 133).
        const auto [row, column] = std::div(static_cast<int>(bodies.size()), kColumns);
        const Vec2 at{50 + 84 * static_cast<float>(column), 15 + 118 * static_cast<float>(row)};
        ProductBody* body = scene->add(ProductBody::create(species.productid, 4, false), {.at = at, .scale = 0.45F});
        for (const Sprite* part : body->partSprites) EXPECT_GT(part->getContentSize().width, 0) << species.productid;
        body->startNewAnimation(1);
        bodies.push_back(body);
    }
    ASSERT_FALSE(bodies.empty());
    player.wait(6, 0.25F);
    player.picture("all-species");
    for (const ProductBody* body : bodies) EXPECT_GT(body->repeatCount, 0) << body->creatureId;
}

}  // namespace
}  // namespace game
