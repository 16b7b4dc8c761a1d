/*
 * Moves a container behind a clipped view by finger, wheel or animation. A touch goes from press
 * through drag to release, while a timer first measures its speed and then lets the container
 * glide on and spring back to its limits. Animated offsets use the same timer key, so that
 * starting one motion ends another. Each change of offset goes through `moveContainer`, which
 * applies the limits when bouncing is off and then tells the subclass and the delegate.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// One timer moves the container, whatever the reason, so that a new motion replaces the last.
constexpr std::string_view kMotion = "scroll.motion";
constexpr std::string_view kZoom = "scroll.zoom";
/// Runs for as long as a turn of the wheel takes to play out.
constexpr std::string_view kWheel = "scroll.wheel";

/// Window pixels that a finger may wander before its tap becomes a drag.
constexpr float kDragThreshold = 8;
/// The share of a finger's travel that the container follows beyond its limits.
constexpr float kOverscrollShare = 0.35F;
// Rates of exponential decay, a second.
constexpr float kSpeedSmoothing = 30;
// Sets how far a glide goes, which is speed over friction: 400 units a second at a rate of 4 coast
// about 100 units.
constexpr float kFriction = 4;
constexpr float kOverscrollFriction = 30;
constexpr float kSpringBack = 14;
/// A glide ends below this many units a second, and this close to its limit.
constexpr float kRestingSpeed = 12;
constexpr float kRestingDistance = 0.5F;
constexpr float kWheelStep = 110;
constexpr float kWheelSeconds = 0.12F;

// The part of a value that is left after that time. Two short frames multiply to the same factor
// as one long frame, so motion does not depend on the frame rate.
float decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

ScrollView* ScrollView::create(Size viewSize, Direction direction, Node* container) {
    return build<ScrollView>(viewSize, direction, container);
}

bool ScrollView::init(Size viewSize, Direction scrollDirection, Node* content) {
    direction = scrollDirection;
    setContentSize(viewSize);
    setClipsChildren(true);
    container = hold(content != nullptr ? content : Node::create());
    container->place({.at = Vec2{}, .anchor = kAnchorBottomLeft});
    // The base version is needed, as this class's own `addChild` would put the container into
    // itself.
    Node::addChild(container.get());
    listenToTouches({
        .began = [this](const Touch& touch) { return press(touch); },
        .moved = [this](const Touch& touch) { drag(touch); },
        .ended =
            [this](const Touch& touch) {
                // Read before `release`, which resets the finger's state.
                const bool tapped = finger == Finger::Down;
                release();
                if (tapped) onTapped(touch.position);
            },
        .cancelled = [this](const Touch&) { dropTouches(); },
        .wheel = [this](Vec2 world, float notches) { return turnWheel(world, notches); },
    });
    return true;
}

void ScrollView::addChild(Node* child) {
    container->addChild(child);
}

Node* ScrollView::getContainer() const {
    return container.get();
}

void ScrollView::setContainerSize(Size size) {
    container->setContentSize(size);
}

void ScrollView::setDelegate(ScrollViewDelegate* delegate) {
    scrollDelegate = delegate;
}

void ScrollView::setBounces(bool bounces) {
    bouncing = bounces;
}

void ScrollView::setTouchEnabled(bool enabled) {
    touchEnabled = enabled;
    if (!enabled) dropTouches();
}

Vec2 ScrollView::getContentOffset() const {
    return container->getPosition();
}

// A content 1000 wide in a view of 300 can go down to -700. The result is held at or below the
// maximum, as `std::clamp` needs its bounds in order; content that fits gets equal bounds along
// the axis and so rests in one place.
Vec2 ScrollView::getMinOffset() const {
    const Size view = getContentSize();
    const Size content = container->getScaledSize();
    const Vec2 limit = getMaxOffset();
    return {std::min(view.width - content.width, limit.x), std::min(view.height - content.height, limit.y)};
}

Vec2 ScrollView::getMaxOffset() const {
    // A column that is shorter than the view hangs from its top.
    const float slack = getContentSize().height - container->getScaledSize().height;
    return {0, direction == Direction::Vertical ? std::max(slack, 0.0F) : 0};
}

float ScrollView::along(Vec2 vector) const {
    return direction == Direction::Horizontal ? vector.x : vector.y;
}

Vec2 ScrollView::offsetAt(float position) const {
    const Vec2 offset = getContentOffset();
    return direction == Direction::Horizontal ? Vec2{position, offset.y} : Vec2{offset.x, position};
}

float ScrollView::withinLimits(float position) const {
    return std::clamp(position, along(getMinOffset()), along(getMaxOffset()));
}

void ScrollView::moveContainer(Vec2 offset) {
    // Set before the limits are applied, because `offsetAt` takes the other axis from the
    // container's current position.
    container->setPosition(offset);
    if (!bouncing) container->setPosition(offsetAt(withinLimits(along(offset))));
    onScrolled();
    if (scrollDelegate != nullptr) scrollDelegate->scrollViewDidScroll(this);
}

// The key is captured as a view, so its characters must outlive the timer; the callers pass
// constants.
void ScrollView::animate(std::string_view key, float seconds, std::function<void(float)> apply) {
    unschedule(key);
    // Written so that a time that is not a number also jumps straight to the end.
    if (!(seconds > 0)) {
        apply(1);
        return;
    }
    scheduleEveryFrame(key, [this, key, seconds, apply = std::move(apply), elapsed = 0.0F](float frame) mutable {
        elapsed += frame;
        if (elapsed >= seconds) unschedule(key);
        apply(std::min(elapsed / seconds, 1.0F));
    });
}

void ScrollView::setContentOffset(Vec2 offset, float seconds) {
    unschedule(kWheel);
    // Counts back from the goal, so that a share of 1 lands on it exactly.
    animate(kMotion, seconds, [this, offset, way = offset - getContentOffset()](float share) {
        moveContainer(offset - way * (1 - share));
    });
}

void ScrollView::setZoom(float scale, float seconds) {
    animate(kZoom, seconds,
            [this, scale, way = scale - container->getScale()](float share) { applyZoom(scale - way * (1 - share)); });
}

// Keeps the content point at the view's middle in place. With the middle at 150 and an offset of
// -50, going from scale 1 to 2 gives 150 - 200 * 2 = -250. The scale is set before the move, so
// that the limits are those of the new size.
void ScrollView::applyZoom(float scale) {
    if (!(scale > 0)) return;
    const Vec2 middle = getContentSize().center();
    const Vec2 offset = middle - (middle - getContentOffset()) * (scale / container->getScale());
    container->setScale(scale);
    moveContainer(offset);
}

bool ScrollView::takesInputAt(Vec2 world) const {
    return touchEnabled && isShown() && containsWorldPoint(world);
}

bool ScrollView::press(const Touch& touch) {
    if (!takesInputAt(touch.position)) return false;
    finger = Finger::Down;
    speed = draggedThisFrame = 0;
    unschedule(kWheel);
    // Takes the place of a running glide, so the container stops under the finger. It runs on
    // while the finger rests, which lets the speed fade before the release.
    scheduleEveryFrame(kMotion, [this](float seconds) { measureSpeed(seconds); });
    return true;
}

void ScrollView::drag(const Touch& touch) {
    if (finger == Finger::Up) return;
    if (finger == Finger::Down && (touch.position - touch.start).length() < kDragThreshold) return;
    // The first drag counts from where the touch began, so the travel spent on reaching the
    // threshold is not lost.
    const Vec2 last = std::exchange(finger, Finger::Dragging) == Finger::Down ? touch.start : touch.previous;
    const float travel = along(toLocal(touch.position) - toLocal(last));
    draggedThisFrame += travel;

    // The excess is scaled back to the finger's own travel, so that going out and in again ends where it began.
    const float position = along(getContentOffset());
    const float limited = withinLimits(position);
    // With a limit of 0, a container at 35 stands for 100 of finger travel; 20 more make 120,
    // which is shown as 42.
    const float wanted = limited + (position - limited) / kOverscrollShare + travel;
    moveContainer(offsetAt(std::lerp(withinLimits(wanted), wanted, kOverscrollShare)));
}

void ScrollView::measureSpeed(float seconds) {
    if (seconds <= 0) return;
    // The old speed keeps a weight of about 61% over a frame of a sixtieth of a second, which
    // evens out jerky touch input.
    speed = std::lerp(std::exchange(draggedThisFrame, 0.0F) / seconds, speed, decay(kSpeedSmoothing, seconds));
}

void ScrollView::release() {
    // Without a finger down there is nothing to release, and a running animation must not be
    // replaced by a glide.
    if (std::exchange(finger, Finger::Up) == Finger::Up) return;
    scheduleEveryFrame(kMotion, [this](float seconds) { glide(seconds); });
}

void ScrollView::dropTouches() {
    speed = 0;
    // The glide still starts, at no speed, to bring an overstretched container back.
    release();
}

void ScrollView::glide(float seconds) {
    float position = along(getContentOffset());
    const float friction = position == withinLimits(position) ? kFriction : kOverscrollFriction;
    const float slowed = speed * decay(friction, seconds);
    // The exact distance covered while the speed decays over this frame, not speed times time.
    position += (speed - slowed) / friction;
    speed = slowed;

    const float limited = withinLimits(position);
    // Within the limits both ends are equal, so this pulls only on the excess.
    position = std::lerp(limited, position, decay(kSpringBack, seconds));
    if (std::abs(speed) < kRestingSpeed && std::abs(position - limited) < kRestingDistance) {
        position = limited;
        unschedule(kMotion);
    }
    moveContainer(offsetAt(position));
}

bool ScrollView::turnWheel(Vec2 world, float notches) {
    if (!takesInputAt(world)) return false;
    // Under a finger the turn is used up but moves nothing.
    if (finger != Finger::Up) return true;
    // While the last turn still plays, the new one counts from its goal: in a vertical view, two
    // quick notches from -300 head for -410 and then -520.
    const float from = isScheduled(kWheel) ? wheelTarget : along(getContentOffset());
    wheelTarget = withinLimits(from + notches * along({kWheelStep, -kWheelStep}));
    setContentOffset(offsetAt(wheelTarget), kWheelSeconds);
    // Marks the turn as playing. It must follow `setContentOffset`, which clears this key.
    scheduleOnce(kWheel, kWheelSeconds, [] {});
    return true;
}

}  // namespace engine
