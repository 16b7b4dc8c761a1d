#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

struct ActionBody;
enum class ActionKind : unsigned char;

/// A recipe for changing a node over time, always linearly. It is a value: any number of nodes may run the same one.
///
/// A single step carries its numbers with it and allocates nothing; only calls and lists of steps have a body.
class Action {
public:
    using Values = std::array<Vec2, 3>;

    Action(ActionKind stepKind, float stepSeconds, const Values& stepValues = {});
    Action(ActionKind stepKind, float stepSeconds, ActionBody&& stepBody);
    Action(const Action& other);
    Action(Action&& other) noexcept;
    Action& operator=(const Action& other);
    Action& operator=(Action&& other) noexcept;
    ~Action();

    [[nodiscard]] float duration() const { return seconds; }

private:
    friend class ActionRunner;
    friend struct ActionBody;

    ActionKind kind;
    float seconds;
    Values values;
    std::shared_ptr<const ActionBody> body;
};

/// A "to" step reads its start value when it begins and lands exactly on its target. Angles are clockwise degrees.
namespace act {

[[nodiscard]] Action moveTo(float seconds, Vec2 position);
[[nodiscard]] Action moveBy(float seconds, Vec2 offset);
[[nodiscard]] Action scaleTo(float seconds, float scale);
[[nodiscard]] Action scaleTo(float seconds, float scaleX, float scaleY);
[[nodiscard]] Action scaleBy(float seconds, float factor);
[[nodiscard]] Action scaleBy(float seconds, float factorX, float factorY);
/// Turns along the shorter arc.
[[nodiscard]] Action rotateTo(float seconds, float degrees);
[[nodiscard]] Action rotateBy(float seconds, float degrees);
/// Separate angles skew the node, which looks like a card spinning.
[[nodiscard]] Action rotateTo(float seconds, float degreesX, float degreesY);
[[nodiscard]] Action rotateBy(float seconds, float degreesX, float degreesY);
[[nodiscard]] Action tintTo(float seconds, Color color);
[[nodiscard]] Action fadeTo(float seconds, int opacity);
[[nodiscard]] Action fadeIn(float seconds);
[[nodiscard]] Action fadeOut(float seconds);
[[nodiscard]] Action jumpTo(float seconds, Vec2 position, float height, int jumps);
[[nodiscard]] Action jumpBy(float seconds, Vec2 offset, float height, int jumps);
/// A cubic curve from where the node stands; all three points are in its parent's coordinates.
[[nodiscard]] Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
/// For a ProgressBar.
[[nodiscard]] Action progressTo(float seconds, float percent);
[[nodiscard]] Action progressFromTo(float seconds, float from, float to);

[[nodiscard]] Action delay(float seconds);
[[nodiscard]] Action call(std::function<void()> callback);
/// Calls the node's `removeFromParentAndCleanup(true)`.
[[nodiscard]] Action removeSelf();

[[nodiscard]] Action sequence(std::vector<Action> steps);
[[nodiscard]] Action repeat(const Action& action, int times);
[[nodiscard]] Action forever(const Action& action);
/// The steps in sequence, for ever.
[[nodiscard]] Action loop(std::vector<Action> steps);

}  // namespace act
}  // namespace engine
