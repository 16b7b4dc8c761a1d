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

    void addChild(Node* child) override;
    [[nodiscard]] Node* getContainer() const;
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
};

}  // namespace engine
