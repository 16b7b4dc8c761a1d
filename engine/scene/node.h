#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/actions/action.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/input/touch.h"
#include "engine/scene/handle.h"

namespace engine {

class Renderer;
class Timeline;

/// What `Node::add` sets on the child, so that a piece is created, placed and added in one expression.
/// A field left out keeps what the child has.
struct Placement {
    std::optional<Vec2> at{};
    std::optional<float> scale{};
    std::optional<int> z{};
    std::string_view name{};
    std::optional<int> tag{};
    std::optional<Vec2> anchor{};
    std::optional<float> rotation{};
    std::optional<Color> color{};
    std::optional<int> opacity{};
    std::optional<bool> visible{};
};

/// One piece of the scene tree.
///
/// A node belongs to its parent. A removed node leaves the tree at once and is destroyed when the frame ends, so a
/// handler may close its own panel and carry on. One that is never added or held goes the same way.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kNoTag = -1;

    static Node* create();

    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// How many nodes exist, in the tree or not.
    [[nodiscard]] static int liveCount();

    // The tree. Children of negative z are drawn first, then the node, then the others; equal z in order of adding.

    template <class T>
    T* add(T* child, const Placement& placement = {}) {
        if (child != nullptr) {
            child->place(placement);
            addChild(child);
        }
        return child;
    }
    /// Takes the child from its former parent, if it has one, with its actions and timers intact.
    virtual void addChild(Node* child);
    void place(const Placement& placement);
    /// Clean-up stops the actions, timers and listeners of the whole subtree. An override runs only for this node.
    virtual void removeFromParentAndCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    /// These clean up without running the children's `removeFromParentAndCleanup`.
    void removeChild(Node* child);
    void removeChildByName(std::string_view name) { removeChild(getChildByName(name)); }
    void removeAllChildren();

    [[nodiscard]] Node* getParent() const { return parent; }
    /// A copy, in draw order, so that the caller may change the tree while it walks.
    [[nodiscard]] std::vector<Node*> getChildren() const;
    [[nodiscard]] Node* getChildByName(std::string_view childName) const;
    [[nodiscard]] Node* getChildByTag(int childTag) const;
    /// The direct child of that name or tag, when it is a T.
    template <class T>
    [[nodiscard]] T* child(std::string_view childName) const {
        return dynamic_cast<T*>(getChildByName(childName));
    }
    template <class T>
    [[nodiscard]] T* child(int childTag) const {
        return dynamic_cast<T*>(getChildByTag(childTag));
    }
    [[nodiscard]] bool isInScene() const { return inScene; }
    /// True for that node itself and for all its descendants.
    [[nodiscard]] bool isWithin(const Node* ancestor) const;
    /// Walks the subtree in draw order, hidden nodes too. The visitor must not change the tree.
    void visit(const std::function<void(Node&)>& visitor);

    [[nodiscard]] const std::string& getName() const { return nodeName; }
    void setName(std::string_view name) { nodeName = name; }
    [[nodiscard]] int getTag() const { return nodeTag; }
    void setTag(int tag) { nodeTag = tag; }
    [[nodiscard]] int getZ() const { return zOrder; }
    /// A node given a new z goes last among its equals.
    void setZ(int z);

    // Geometry. A child is placed from its parent's lower-left content corner, whatever the parent's anchor.

    [[nodiscard]] Vec2 getPosition() const { return nodePosition; }
    void setPosition(Vec2 position) { nodePosition = position; }
    void moveBy(Vec2 offset) { setPosition(nodePosition + offset); }
    [[nodiscard]] float getScale() const { return nodeScale.x; }
    [[nodiscard]] float getScaleX() const { return nodeScale.x; }
    [[nodiscard]] float getScaleY() const { return nodeScale.y; }
    void setScale(float scale) { setScale(scale, scale); }
    /// A negative scale mirrors the subtree.
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, nodeScale.y); }
    void setScaleY(float scaleY) { setScale(nodeScale.x, scaleY); }
    /// Clockwise degrees.
    [[nodiscard]] float getRotation() const { return nodeRotation.x; }
    [[nodiscard]] Vec2 getRotationXY() const { return nodeRotation; }
    void setRotation(float degrees) { setRotationXY({degrees, degrees}); }
    void setRotationXY(Vec2 degrees);
    [[nodiscard]] Vec2 getAnchor() const { return nodeAnchor; }
    void setAnchor(Vec2 anchor);
    /// Menus and colour layers are placed by their origin and only turn and scale about their anchor.
    void setPlacedByOrigin(bool byOrigin);
    [[nodiscard]] Size getContentSize() const { return nodeSize; }
    virtual void setContentSize(Size size);
    /// The content size times the node's own scale.
    [[nodiscard]] Size getScaledSize() const;
    /// The upright box around the content, in the parent's coordinates and in the window's.
    [[nodiscard]] Rect getBounds() const;
    [[nodiscard]] Rect getWorldBounds() const;
    [[nodiscard]] Transform getWorldTransform() const;
    [[nodiscard]] Vec2 toWorld(Vec2 local) const;
    [[nodiscard]] Vec2 toLocal(Vec2 world) const;
    [[nodiscard]] bool containsWorldPoint(Vec2 world) const;

    // Looks. Colour and opacity do not pass to children; invisibility does.

    [[nodiscard]] bool isVisible() const { return nodeVisible; }
    void setVisible(bool visible) { nodeVisible = visible; }
    /// In the scene, and neither it nor any ancestor is hidden.
    [[nodiscard]] bool isShown() const;
    [[nodiscard]] Color getColor() const { return nodeColor; }
    virtual void setColor(Color color);
    [[nodiscard]] int getOpacity() const { return nodeOpacity; }
    /// Clamped to 0..255.
    virtual void setOpacity(int opacity);
    /// Children are drawn only inside this node's content.
    void setClipsChildren(bool clips) { clipsChildren = clips; }
    /// True when an ancestor's clip hides that point of the window.
    [[nodiscard]] bool isClippedAt(Vec2 world) const;

    // Time. Actions and timers wait while the node is outside the scene, and never run inside the call that starts
    // them.

    void runAction(const Action& action);
    /// Runs a callback as an action, so that `stopAllActions` cancels it.
    void runAfter(float seconds, std::function<void()> callback);
    void stopAllActions();
    [[nodiscard]] bool hasActions() const;
    /// Timers are known by key; scheduling a key again restarts it. The first call comes after one interval.
    void scheduleOnce(std::string_view key, float seconds, std::function<void()> callback);
    void schedule(std::string_view key, float interval, std::function<void()> callback);
    void scheduleEveryFrame(std::string_view key, std::function<void(float seconds)> callback);
    void unschedule(std::string_view key);
    void unscheduleAll();
    [[nodiscard]] bool isScheduled(std::string_view key) const;
    /// Holds this node's actions, timers and listeners, not its children's. After `stopAllActions` a new action runs
    /// even on a paused node.
    void pause();
    void resume();
    [[nodiscard]] bool isPaused() const { return nodePaused; }

    // Input. A node has at most one listener of each kind.

    void listenToTouches(TouchListener listener);
    void stopListeningToTouches();
    /// Called when a key is released.
    void listenToKeys(std::function<void(Key)> listener);

    /// Draws the subtree.
    void render(Renderer& renderer, const Transform& parentToWorld);

protected:
    /// The node has entered or left the running scene, alone or with an ancestor.
    virtual void onEnter() {}
    virtual void onExit() {}
    /// Draws this node alone.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}

private:
    friend class Engine;
    friend class Input;

    void insertChild(std::shared_ptr<Node> child);
    [[nodiscard]] std::shared_ptr<Node> extractChild(const Node* child);
    void detach(bool cleanup);
    void cleanUpSubtree();
    void setInScene(bool entered);
    [[nodiscard]] Transform toParent() const;
    void refreshShape() const;
    Timeline& ensureTimeline();

    Node* parent = nullptr;
    std::vector<std::shared_ptr<Node>> children;
    std::string nodeName;
    int nodeTag = kNoTag;
    int zOrder = 0;
    Vec2 nodePosition;
    Vec2 nodeScale{1, 1};
    Vec2 nodeRotation;
    Vec2 nodeAnchor;
    Size nodeSize;
    Color nodeColor;
    int nodeOpacity = kOpaque;
    bool nodeVisible = true;
    bool inScene = false;
    bool nodePaused = false;
    bool clipsChildren = false;
    bool placedByOrigin = false;
    mutable bool shapeIsStale = false;
    /// The transform to the parent, less the position: most moving nodes change nothing else.
    mutable Transform nodeShape;
    std::unique_ptr<Timeline> nodeTimeline;
    std::shared_ptr<const TouchListener> touchListener;
    std::shared_ptr<const std::function<void(Key)>> keyListener;
};

/// Keeps a node alive until the frame ends.
void keepUntilFrameEnd(std::shared_ptr<Node> node);

/// Constructs a node. It lives until the frame ends unless it is added to a parent or held.
template <class T, class... Args>
T* make(Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    T* made = node.get();
    keepUntilFrameEnd(std::move(node));
    return made;
}

/// Constructs a node and runs its `init`, which may hand out handles to it. Null when `init` answers false.
template <class T, class... Args>
T* build(Args&&... args) {
    T* node = make<T>();
    return node->init(std::forward<Args>(args)...) ? node : nullptr;
}

/// The size of the frame, fixed at launch. One unit is one pixel.
[[nodiscard]] Size frameSize();

}  // namespace engine
