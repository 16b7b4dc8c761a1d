// Where a node stands, how it looks, and the walk that draws it.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// Where the x axis points after a clockwise turn.
Vec2 turnedAxis(float degrees) {
    // Spares unturned nodes the trigonometry. Otherwise 90 degrees gives {0, -1}: y points up, so
    // a clockwise turn sends the x axis down.
    if (degrees == 0) return {1, 0};
    const float radians = degrees * (std::numbers::pi_v<float> / 180);
    return {std::cos(radians), -std::sin(radians)};
}

Rect contentRect(Size size) {
    return {0, 0, size.width, size.height};
}

}  // namespace

// Only marks the shape stale, as do the other setters it depends on. toParent rebuilds it when
// next asked, so several changes in a row cost one rebuild.
void Node::setScale(float scaleX, float scaleY) {
    nodeScale = {scaleX, scaleY};
    shapeIsStale = true;
}

void Node::setRotationXY(Vec2 degrees) {
    nodeRotation = degrees;
    shapeIsStale = true;
}

void Node::setAnchor(Vec2 anchor) {
    nodeAnchor = anchor;
    shapeIsStale = true;
}

void Node::setPlacedByOrigin(bool byOrigin) {
    placedByOrigin = byOrigin;
    shapeIsStale = true;
}

void Node::setContentSize(Size size) {
    nodeSize = size;
    shapeIsStale = true;
}

void Node::refreshShape() const {
    // The angle about y turns the x axis, and the other way round.
    const Vec2 across = turnedAxis(nodeRotation.y);
    const Vec2 up = nodeRotation.x == nodeRotation.y ? across : turnedAxis(nodeRotation.x);
    // The second pair is the y axis: `up` turned a quarter counterclockwise. The offset must be
    // zero here, because the pivot is put through this transform below.
    nodeShape = {across.x * nodeScale.x, across.y * nodeScale.x, -up.y * nodeScale.y, up.x * nodeScale.y, 0, 0};
    const Vec2 pivot{nodeAnchor.x * nodeSize.width, nodeAnchor.y * nodeSize.height};
    // Makes the anchor land on the node's position, or on position plus pivot when placed by
    // origin. With size 100x50, a centre anchor and scale 2, pivot (50, 25) maps to (100, 50), so
    // the offset is (-100, -50), or (-50, -25) by origin.
    const Vec2 origin = (placedByOrigin ? pivot : Vec2{}) - nodeShape.apply(pivot);
    nodeShape.tx = origin.x;
    nodeShape.ty = origin.y;
    shapeIsStale = false;
}

Transform Node::toParent() const {
    if (shapeIsStale) refreshShape();
    // Position is added to a copy, so the cached shape does not depend on where the node stands.
    Transform transform = nodeShape;
    transform.tx += nodePosition.x;
    transform.ty += nodePosition.y;
    return transform;
}

Size Node::getScaledSize() const {
    return {nodeSize.width * nodeScale.x, nodeSize.height * nodeScale.y};
}

Rect Node::getBounds() const {
    return toParent().apply(contentRect(nodeSize));
}

Rect Node::getWorldBounds() const {
    return getWorldTransform().apply(contentRect(nodeSize));
}

Transform Node::getWorldTransform() const {
    return parent != nullptr ? parent->getWorldTransform() * toParent() : toParent();
}

Vec2 Node::toWorld(Vec2 local) const {
    return getWorldTransform().apply(local);
}

Vec2 Node::toLocal(Vec2 world) const {
    return getWorldTransform().inverse().apply(world);
}

bool Node::containsWorldPoint(Vec2 world) const {
    // Brings the point into the node instead of the rectangle into the world, so a turned node is
    // tested against its true outline.
    return contentRect(nodeSize).contains(toLocal(world));
}

bool Node::isShown() const {
    return inScene && nodeVisible && (parent == nullptr || parent->isShown());
}

void Node::setColor(Color color) {
    nodeColor = color;
}

void Node::setOpacity(int opacity) {
    nodeOpacity = std::clamp(opacity, 0, kOpaque);
}

bool Node::isClippedAt(Vec2 world) const {
    // Starts at the parent: the node's own clipping flag does not count against it.
    for (const Node* ancestor = parent; ancestor != nullptr; ancestor = ancestor->parent) {
        if (ancestor->clipsChildren && !ancestor->getWorldBounds().contains(world)) return true;
    }
    return false;
}

void Node::render(Renderer& renderer, const Transform& parentToWorld) {
    if (!nodeVisible) return;
    const Transform world = parentToWorld * toParent();
    if (children.empty()) {
        renderer.nowDrawing(this);
        draw(renderer, world);
        return;
    }
    if (clipsChildren) renderer.pushClip(world.apply(contentRect(nodeSize)));
    auto child = children.begin();
    // Relies on children being sorted by zOrder: with -2, -1, 0, 3 the first two go under the node
    // and the rest over it.
    for (; child != children.end() && (*child)->zOrder < 0; ++child) (*child)->render(renderer, world);
    // Named only now, since the children drawn before it have named themselves.
    renderer.nowDrawing(this);
    draw(renderer, world);
    for (; child != children.end(); ++child) (*child)->render(renderer, world);
    if (clipsChildren) renderer.popClip();
}

}  // namespace engine
