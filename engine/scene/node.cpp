// A node's place in the tree, and its listeners.
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/actions/timeline.h"
#include "engine/base/log.h"

namespace engine {
namespace {

int liveNodes = 0;

}  // namespace

Node* Node::create() {
    return make<Node>();
}

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    // A child that is held elsewhere outlives this node and must not keep a dangling parent.
    for (const auto& child : children) child->parent = nullptr;
    --liveNodes;
}

int Node::liveCount() {
    return liveNodes;
}

void Node::addChild(Node* child) {
    if (child == nullptr) return;
    // A cycle of owners would never be freed, and walks up the parents would not end.
    if (isWithin(child)) {
        logError("The node \"{}\" cannot be added to itself or its own descendant", child->nodeName);
        return;
    }
    // Without clean-up, the actions and timers move along. The node must already be owned by a
    // shared pointer, as make arranges, or shared_from_this throws.
    child->detach(false);
    child->parent = this;
    insertChild(child->shared_from_this());
    // Comes last, so that onEnter finds the node already in its place.
    child->setInScene(inScene);
}

void Node::insertChild(std::shared_ptr<Node> child) {
    // Lands behind all equals: a z of 0 put among 0, 0, 5 goes third. This relies on the children
    // being sorted by z.
    const auto after = std::ranges::upper_bound(children, child->zOrder, {}, &Node::zOrder);
    children.insert(after, std::move(child));
}

// The child must be one of this node's, since a failed search is not checked for.
std::shared_ptr<Node> Node::extractChild(const Node* child) {
    // From the back, where the short-lived children are.
    const auto found =
        std::find_if(children.rbegin(), children.rend(), [&](const auto& own) { return own.get() == child; });
    std::shared_ptr<Node> extracted = std::move(*found);
    // A reverse iterator's base lies one element further on, hence the step before converting.
    children.erase(std::next(found).base());
    return extracted;
}

void Node::place(const Placement& placement) {
    if (placement.at) setPosition(*placement.at);
    if (placement.scale) setScale(*placement.scale);
    if (placement.z) setZ(*placement.z);
    // An empty name counts as left out, so a placement cannot clear a name.
    if (!placement.name.empty()) setName(placement.name);
    if (placement.tag) setTag(*placement.tag);
    if (placement.anchor) setAnchor(*placement.anchor);
    if (placement.rotation) setRotation(*placement.rotation);
    if (placement.color) setColor(*placement.color);
    if (placement.opacity) setOpacity(*placement.opacity);
    if (placement.visible) setVisible(*placement.visible);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    detach(cleanup);
}

void Node::removeChild(Node* child) {
    if (child != nullptr && child->parent == this) child->detach(true);
}

void Node::removeAllChildren() {
    while (!children.empty()) children.back()->detach(true);
}

void Node::detach(bool cleanup) {
    if (parent == nullptr) return;
    // The parent may hold the last reference, so handing it on keeps this node alive for the lines
    // below.
    keepUntilFrameEnd(std::exchange(parent, nullptr)->extractChild(this));
    setInScene(false);
    // Follows the exit hooks, so that actions or timers they start on the subtree are stopped too.
    if (cleanup) cleanUpSubtree();
}

void Node::cleanUpSubtree() {
    stopAllActions();
    unscheduleAll();
    touchListener.reset();
    keyListener.reset();
    for (const auto& child : children) child->cleanUpSubtree();
}

void Node::setInScene(bool entered) {
    if (inScene == entered) return;
    // Set before the hooks run, so that they read the new state and a repeated call returns early.
    inScene = entered;
    if (nodeTimeline) nodeTimeline->wake();
    entered ? onEnter() : onExit();
    // A copy, since the hooks may change the tree.
    for (const auto& child : std::vector(children)) {
        // Skips children that a hook has moved away. Passing inScene rather than the argument
        // respects a hook that took this node itself out or back in.
        if (child->parent == this) child->setInScene(inScene);
    }
}

std::vector<Node*> Node::getChildren() const {
    std::vector<Node*> copy;
    copy.reserve(children.size());
    for (const auto& child : children) copy.push_back(child.get());
    return copy;
}

Node* Node::getChildByName(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &Node::nodeName);
    // Unnamed nodes would match an empty name, so that finds nothing. Among duplicates the first
    // in draw order wins.
    return found != children.end() && !childName.empty() ? found->get() : nullptr;
}

Node* Node::getChildByTag(int childTag) const {
    const auto found = std::ranges::find(children, childTag, &Node::nodeTag);
    return found != children.end() && childTag != kNoTag ? found->get() : nullptr;
}

bool Node::isWithin(const Node* ancestor) const {
    return this == ancestor || (parent != nullptr && parent->isWithin(ancestor));
}

void Node::visit(const std::function<void(Node&)>& visitor) {
    auto child = children.begin();
    // The children are sorted by z, so one iterator serves both loops and the node's own turn
    // falls between them.
    for (; child != children.end() && (*child)->zOrder < 0; ++child) (*child)->visit(visitor);
    visitor(*this);
    for (; child != children.end(); ++child) (*child)->visit(visitor);
}

void Node::setZ(int z) {
    // Setting the same z again keeps the node's place among its equals.
    if (z == zOrder) return;
    zOrder = z;
    // The node is taken out before the search for its new place, which needs the remaining
    // children in order.
    if (parent != nullptr) parent->insertChild(parent->extractChild(this));
}

void Node::listenToTouches(TouchListener listener) {
    // A new object instead of a change to the old one: whoever still shares the old listener can
    // finish with it.
    touchListener = std::make_shared<const TouchListener>(std::move(listener));
}

void Node::stopListeningToTouches() {
    touchListener.reset();
}

void Node::listenToKeys(std::function<void(Key)> listener) {
    // An empty function is stored as null, which removes the listener; calling an empty one would
    // throw.
    keyListener = listener ? std::make_shared<const std::function<void(Key)>>(std::move(listener)) : nullptr;
}

}  // namespace engine
