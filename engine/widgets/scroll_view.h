#pragma once

#include "engine/scene/node.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* /*view*/) {}
};

/// A clipped window onto a larger container that a finger or the wheel moves. It is placed by its lower-left corner,
/// its content size is the size of that window, and children added to it go into the container.
class ScrollView : public Node {
public:
    enum class Direction { Horizontal, Vertical };

    /// Without a container of the caller's it makes an empty one.
    static ScrollView* create(Size viewSize, Direction direction, Node* container = nullptr);

    bool init(Size viewSize, Direction scrollDirection, Node* content = nullptr);

    void addChild(Node* child) override;
    [[nodiscard]] Node* getContainer() const;
    [[nodiscard]] Direction getDirection() const { return direction; }
    void setContainerSize(Size size);
    /// The delegate must outlive the view: as a rule it is the container or an ancestor.
    void setDelegate(ScrollViewDelegate* delegate);
    /// On by default. Without it, offsets stay within the limits.
    void setBounces(bool bounces);

    /// The container's position in the view.
    [[nodiscard]] Vec2 getContentOffset() const;
    void setContentOffset(Vec2 offset, float seconds = 0);
    [[nodiscard]] Vec2 getMinOffset() const;
    [[nodiscard]] Vec2 getMaxOffset() const;
    /// Scales the container about the middle of the view.
    void setZoom(float scale, float seconds = 0);

    void setTouchEnabled(bool enabled);
    /// Forgets the touch in progress.
    void dropTouches();

protected:
    virtual void onScrolled() {}
    /// A touch that ended without having become a drag.
    virtual void onTapped(Vec2 /*world*/) {}
    [[nodiscard]] float along(Vec2 vector) const;
    /// The offset with its part along the axis replaced, and its other part kept.
    [[nodiscard]] Vec2 offsetAt(float position) const;
    [[nodiscard]] float withinLimits(float position) const;
    /// Moves the container without stopping a drag or a glide.
    void moveContainer(Vec2 offset);

private:
    enum class Finger { Up, Down, Dragging };

    [[nodiscard]] bool takesInputAt(Vec2 world) const;
    bool press(const Touch& touch);
    void drag(const Touch& touch);
    void release();
    bool turnWheel(Vec2 world, float notches);
    void measureSpeed(float seconds);
    void glide(float seconds);
    void applyZoom(float scale);
    /// Calls `apply` with a share that grows to 1 over that time.
    void animate(std::string_view key, float seconds, std::function<void(float share)> apply);

    Held<Node> container;
    ScrollViewDelegate* scrollDelegate = nullptr;
    Direction direction = Direction::Horizontal;
    bool bouncing = true;
    bool touchEnabled = true;
    Finger finger = Finger::Up;
    /// Along the axis, in the view's units.
    float draggedThisFrame = 0;
    float speed = 0;
    /// Where the wheel's latest turn is heading, so that quick turns add up.
    float wheelTarget = 0;
};

}  // namespace engine
