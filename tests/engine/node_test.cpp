/*
 * Checks how a node behaves in its tree: drawing order, the mapping between local and world
 * points, how long it lives, and what becomes of its actions when it moves or is removed. Weak
 * watches a node without keeping it, and Held keeps it. A node that nobody keeps goes at the end
 * of the frame, so a test steps the stage before expecting it gone.
 */
#include "engine/scene/node.h"

#include <gmock/gmock.h>

#include "tests/support/stage.h"

namespace engine {
namespace {

using test_support::Stage;

std::string drawOrder(Node& root) {
    std::string order;
    root.visit([&](Node& node) { order += node.getName(); });
    return order;
}

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST(Node, DrawsByZThenByOrderOfAdding) {
    Stage stage;
    Node* parent = stage.add(Node::create(), {.name = "P"});
    Node* a = parent->add(Node::create(), {.z = 1, .name = "a"});
    parent->add(Node::create(), {.z = -1, .name = "b"});
    parent->add(Node::create(), {.z = 1, .name = "c"});
    parent->add(Node::create(), {.name = "d"});
    EXPECT_EQ(drawOrder(*parent), "bPdac");

    // The new z puts a behind its equals: it was added before b but is now drawn after it.
    a->setZ(-1);
    EXPECT_EQ(drawOrder(*parent), "baPdc");
}

TEST(Node, ChildrenArePlacedFromTheLowerLeftCornerOfATurnedAndMirroredParent) {
    Stage stage;
    Node* parent = stage.add(Node::create(), {.at = Vec2{100, 100}, .scale = 2, .anchor = kAnchorCenter});
    parent->setContentSize({20, 10});
    const Node* child = parent->add(Node::create());
    // Scaled, the parent is 40 by 20 around (100, 100), so its corner is offset by (-20, -10). The
    // clockwise turn of 90 below takes that offset to (-10, 20).
    expectNear(child->toWorld({}), {80, 90});

    parent->setRotation(90);
    expectNear(child->toWorld({}), {90, 120});
    expectNear(child->toLocal({100, 100}), {10, 5});
    EXPECT_NEAR(parent->getWorldBounds().height, 40, 1e-3);

    parent->setRotation(0);
    parent->setScaleX(-1);
    expectNear(child->toWorld({}), {110, 90});

    parent->setScale(1);
    parent->setPlacedByOrigin(true);
    expectNear(child->toWorld({}), {100, 100});

    parent->setScale(0);
    EXPECT_FALSE(parent->containsWorldPoint({110, 105}));
}

TEST(Node, LivesUntilTheFrameEndsUnlessAddedOrHeld) {
    Stage stage;
    stage.step();
    const int before = Node::liveCount();
    const Weak<Node> stray = Node::create();
    const Weak<Node> removed = stage.add(Node::create());
    Held<Node> held = hold(removed->add(Node::create()));
    // The timer holds its own node, a cycle that ends because removing the parent clears the
    // timers below it too. Otherwise the final count would stay one too high.
    held->schedule("keeps itself", 1, [held] {});

    removed->removeFromParent();
    EXPECT_TRUE(stage.scene()->getChildren().empty());
    EXPECT_TRUE(stray && removed);
    stage.step();
    EXPECT_FALSE(stray || removed);
    EXPECT_EQ(held->getParent(), nullptr);

    held.reset();
    EXPECT_EQ(Node::liveCount(), before);
}

TEST(Node, KeepsItsActionsThroughAChangeOfParent) {
    Stage stage;
    const Held<Node> node = hold(Node::create());
    node->runAction(act::moveTo(1, {100, 0}));
    // Outside the scene the action stands still, so these five seconds do not count towards the
    // move.
    stage.wait(5);
    stage.add(node.get());
    stage.step(0.25F);
    EXPECT_FLOAT_EQ(node->getPosition().x, 25);

    stage.add(Node::create())->add(node.get());
    stage.step(0.25F);
    EXPECT_FLOAT_EQ(node->getPosition().x, 50);
}

TEST(Node, AnOverriddenRemovalRunsOnlyForTheNodeItIsCalledOn) {
    struct Panel : Node {
        void removeFromParentAndCleanup(bool cleanup) override {
            ++removals;
            Node::removeFromParentAndCleanup(cleanup);
        }
        int removals = 0;
    };
    Stage stage;
    // Held so that both panels can still be read after outer has removed itself.
    const Held<Panel> outer = hold(stage.add(make<Panel>()));
    Panel* inner = outer->add(make<Panel>());
    inner->runAction(act::delay(10));
    outer->runAction(act::removeSelf());
    stage.step();

    EXPECT_EQ(outer->removals, 1);
    EXPECT_EQ(inner->removals, 0);
    EXPECT_FALSE(inner->hasActions());
}

}  // namespace
}  // namespace engine
