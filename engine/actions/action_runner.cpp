/*
 * Plays one action on one node, a frame at a time. Within a frame, advance goes from step to step
 * for as long as time is left: a timed step reads its start values, is applied at its share of the
 * way and hands on what it did not use, while a mark only changes the index. Calls and removals go
 * back to the caller to be performed. `from`, `to` and `extra` belong to the step being played, so
 * begin must fill them before apply reads them.
 */
#include "engine/actions/action_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/actions/action_body.h"
#include "engine/base/event_watch.h"
#include "engine/scene/node.h"
#include "engine/widgets/progress_bar.h"

namespace engine {
namespace {

using enum ActionKind;

constexpr float kFullTurn = 360;
/// An endless loop shorter than this makes one pass a frame, or the frame would never end.
constexpr float kShortestLoop = 1e-3F;

Vec2 mix(Vec2 from, Vec2 to, float share) {
    // The target itself is returned, as the formula below can miss it by a rounding error.
    if (share >= 1) return to;
    return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

std::uint8_t toChannel(float value) {
    // The value must already lie within 0 to 255, or the cast would wrap it round.
    return static_cast<std::uint8_t>(std::lround(value));
}

/// The same direction as `angle`, within half a turn of `target`.
float nearestTurn(float angle, float target) {
    // From 350 to 10 the difference is -340 and its remainder 20, so the start becomes -10 and the
    // node turns 20 degrees instead of 340.
    return target - std::remainder(target - angle, kFullTurn);
}

float jumpHeight(float height, float jumps, float share) {
    // Each jump is a parabola over its own part of the time. With height 50 and 2 jumps, a share
    // of 0.25 gives phase 0.5 and the full 50; at share 1 the phase is 0, so the node lands.
    const float phase = std::fmod(share * jumps, 1.0F);
    return height * 4 * phase * (1 - phase);
}

Vec2 bezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float share) {
    // Mixing neighbouring points again and again gives the cubic curve, and mix makes it end
    // exactly on `end`.
    const Vec2 middle = mix(control1, control2, share);
    return mix(mix(mix(start, control1, share), middle, share), mix(middle, mix(control2, end, share), share), share);
}

}  // namespace

ActionRunner::ActionRunner(const Action& recipe) : action(recipe) {
    if (action.kind == List) {
        // The pointer leads into the shared body, which the `action` member keeps alive, so it
        // stays valid when the runner is moved. A pointer to a single step inside the runner would
        // not, hence the null.
        steps = action.body->steps.data();
        count = action.body->steps.size();
    }
}

const Action* ActionRunner::advance(Node& node, double& seconds) {
    while (index < count) {
        const Action& step = steps != nullptr ? steps[index] : action;
        if (step.kind == Call || step.kind == RemoveSelf) {
            // The index moves on first, so a runner whose last step is a call already counts as
            // done while that call runs.
            ++index;
            return &step;
        }
        // Kinds declared after List are the marks, so the order of the enum matters here.
        if (!(step.kind > List ? followMark(step) : play(step, node, seconds))) break;
    }
    return nullptr;
}

void ActionRunner::perform(const Action& step, Node& node) {
    const EventScope event("an action's call on the node", node.getName());
    if (step.kind == RemoveSelf) {
        node.removeFromParentAndCleanup(true);
    } else if (const auto body = step.body; body->callback) {  // The copy outlives a callback that stops its action.
        body->callback();
    }
}

bool ActionRunner::play(const Action& step, Node& node, double& seconds) {
    if (!begun) {
        begin(step, node);
        begun = true;
    }
    elapsed += seconds;
    // A step of no length never passes this test, so the division below cannot be by zero.
    if (elapsed + kTimeTolerance < step.seconds) {
        apply(step, node, static_cast<float>(elapsed / step.seconds));
        return false;
    }
    apply(step, node, 1);
    // With 0.48 of 0.5 seconds played, a frame of 0.05 leaves 0.03 for the next step. The
    // tolerance can end a step slightly early, and max keeps that from giving negative time.
    seconds = std::max(0.0, elapsed - step.seconds);
    elapsed = 0;
    begun = false;
    ++index;
    return true;
}

bool ActionRunner::followMark(const Action& mark) {
    const Vec2 numbers = mark.values[0];
    if (mark.kind == RepeatStart) {
        // The counts form a stack, so in nested repeats the last one belongs to the innermost.
        passesLeft.push_back(static_cast<long long>(numbers.x));
        ++index;
    } else if (mark.kind == RepeatEnd && --passesLeft.back() == 0) {
        passesLeft.pop_back();
        ++index;
    } else {
        index -= static_cast<std::size_t>(numbers.x);
    }
    // The index is already back at the first step, so a very short endless loop starts its next
    // pass in the next frame.
    return mark.kind != ForeverEnd || numbers.y >= kShortestLoop;
}

void ActionRunner::begin(const Action& step, const Node& node) {
    to = step.values[0];
    switch (step.kind) {
        case MoveTo:
        case JumpTo:
        case BezierTo: from = node.getPosition(); break;
        case MoveBy:
        case JumpBy:
            // `extra` has to start at the node's own position, or the first move would take the
            // difference for drift.
            from = extra = node.getPosition();
            to += from;
            break;
        case ScaleTo: from = {node.getScaleX(), node.getScaleY()}; break;
        case ScaleBy:
            from = {node.getScaleX(), node.getScaleY()};
            to = {from.x * to.x, from.y * to.y};
            break;
        case RotateTo:
            from = {nearestTurn(node.getRotationXY().x, to.x), nearestTurn(node.getRotationXY().y, to.y)};
            break;
        case RotateBy:
            from = node.getRotationXY();
            to += from;
            break;
        case TintTo:
            from = {static_cast<float>(node.getColor().r), static_cast<float>(node.getColor().g)};
            extra.x = node.getColor().b;
            break;
        case FadeTo: from.x = static_cast<float>(node.getOpacity()); break;
        case ProgressTo:
            // On a node of another class the step changes nothing but still takes its time.
            if (const auto* bar = dynamic_cast<const ProgressBar*>(&node)) from.x = bar->getPercent();
            break;
        case ProgressFromTo: from = step.values[1]; break;
        default: break;
    }
}

void ActionRunner::apply(const Action& step, Node& node, float share) {
    const Vec2 value = mix(from, to, share);
    switch (step.kind) {
        case MoveTo: node.setPosition(value); break;
        case MoveBy:
        case JumpTo:
        case JumpBy: move(step, node, share); break;
        case BezierTo: node.setPosition(bezier(from, step.values[1], step.values[2], to, share)); break;
        case ScaleTo:
        case ScaleBy: node.setScale(value.x, value.y); break;
        case RotateTo:
        case RotateBy: node.setRotationXY(value); break;
        case TintTo:
            node.setColor({toChannel(value.x), toChannel(value.y), toChannel(mix(extra, step.values[1], share).x)});
            break;
        case FadeTo: node.setOpacity(toChannel(value.x)); break;
        case ProgressTo:
        case ProgressFromTo:
            if (auto* bar = dynamic_cast<ProgressBar*>(&node)) bar->setPercent(value.x);
            break;
        default: break;
    }
}

void ActionRunner::move(const Action& step, Node& node, float share) {
    if (step.kind != JumpTo) {
        // A "by" step adds to whatever else moves the node meanwhile.
        const Vec2 drift = node.getPosition() - extra;
        // If this step left the node at x 30 and it now stands at 35, both ends shift by 5 and the
        // other movement is kept. JumpTo is left out because it has to land on its given target.
        from += drift;
        to += drift;
    }
    extra = mix(from, to, share);
    // The height goes into `extra` but not into the ends, so the next frame does not mistake it
    // for drift.
    if (step.kind != MoveBy) extra.y += jumpHeight(step.values[1].x, step.values[1].y, share);
    node.setPosition(extra);
}

}  // namespace engine
