/*
 * Builds the recipes that an ActionRunner later plays. A single step packs its numbers into up to
 * three vectors, whose meaning depends on the kind and has to match what the runner reads.
 * Sequences and repeats copy their steps into one flat list, in which marks send the runner back
 * to an earlier step. Durations are added up while building, so an outer list knows its length
 * from its parts.
 */
#include "engine/actions/action.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/actions/action_body.h"

namespace engine {

// A negative or NaN length fails the comparison and becomes 0, which makes the step finish as soon
// as it is played.
Action::Action(ActionKind stepKind, float stepSeconds, const Values& stepValues)
    : kind(stepKind), seconds(stepSeconds > 0 ? stepSeconds : 0), values(stepValues) {}

Action::Action(ActionKind stepKind, float stepSeconds, ActionBody&& stepBody)
    : kind(stepKind), seconds(stepSeconds), body(std::make_shared<const ActionBody>(std::move(stepBody))) {}

Action::Action(const Action& other) = default;
// A moved-from list keeps its kind but loses its body, so it must not be run or appended until it
// is assigned again.
Action::Action(Action&& other) noexcept = default;
Action& Action::operator=(const Action& other) = default;
Action& Action::operator=(Action&& other) noexcept = default;
Action::~Action() = default;

void ActionBody::append(const Action& action) {
    // The steps of a list are already flat, as every list is built through here or from steps that
    // hold no list, so copying one level is enough.
    if (isList(action)) {
        steps.insert(steps.end(), action.body->steps.begin(), action.body->steps.end());
    } else {
        steps.push_back(action);
    }
}

namespace act {
namespace {

using enum ActionKind;

Action step(ActionKind kind, float seconds, Vec2 first, Vec2 second = {}, Vec2 third = {}) {
    return {kind, seconds, Action::Values{first, second, third}};
}

/// Adds the action and the mark that leads back to its first step.
void appendPass(ActionBody& body, const Action& action, ActionKind endMark) {
    // For a repeat of two steps the body is RepeatStart, A, B and then the mark. `first` is 1 and
    // the size is 3, so the mark carries 2 and leads from index 3 back to A, past RepeatStart,
    // which would otherwise start the count afresh.
    const std::size_t first = body.steps.size();
    body.append(action);
    body.steps.push_back(step(endMark, 0, {static_cast<float>(body.steps.size() - first), action.duration()}));
}

}  // namespace

Action moveTo(float seconds, Vec2 position) {
    return step(MoveTo, seconds, position);
}

Action moveBy(float seconds, Vec2 offset) {
    return step(MoveBy, seconds, offset);
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return step(ScaleTo, seconds, {scaleX, scaleY});
}

Action scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action scaleBy(float seconds, float factorX, float factorY) {
    return step(ScaleBy, seconds, {factorX, factorY});
}

Action rotateTo(float seconds, float degrees) {
    return rotateTo(seconds, degrees, degrees);
}

Action rotateBy(float seconds, float degrees) {
    return rotateBy(seconds, degrees, degrees);
}

Action rotateTo(float seconds, float degreesX, float degreesY) {
    return step(RotateTo, seconds, {degreesX, degreesY});
}

Action rotateBy(float seconds, float degreesX, float degreesY) {
    return step(RotateBy, seconds, {degreesX, degreesY});
}

Action tintTo(float seconds, Color color) {
    // A vector holds two numbers, so blue travels in the second one.
    return step(TintTo, seconds, {static_cast<float>(color.r), static_cast<float>(color.g)},
                {static_cast<float>(color.b), 0});
}

Action fadeTo(float seconds, int opacity) {
    // Clamping keeps the value within what the runner can turn into an eight-bit channel.
    return step(FadeTo, seconds, {static_cast<float>(std::clamp(opacity, 0, kOpaque)), 0});
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return step(JumpTo, seconds, position, {height, static_cast<float>(jumps)});
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return step(JumpBy, seconds, offset, {height, static_cast<float>(jumps)});
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    // The end goes first because the runner takes its target from the first vector, whatever the
    // kind.
    return step(BezierTo, seconds, end, control1, control2);
}

Action progressTo(float seconds, float percent) {
    return step(ProgressTo, seconds, {percent, 0});
}

Action progressFromTo(float seconds, float from, float to) {
    // The target comes first here too, and the start second.
    return step(ProgressFromTo, seconds, {to, 0}, {from, 0});
}

Action delay(float seconds) {
    return {Delay, seconds};
}

Action call(std::function<void()> callback) {
    return {Call, 0, ActionBody{.callback = std::move(callback)}};
}

Action removeSelf() {
    return {RemoveSelf, 0};
}

Action sequence(std::vector<Action> steps) {
    float seconds = 0;
    // The lengths are summed before the steps are moved away. One endless step makes the whole sum
    // infinite.
    for (const Action& action : steps) seconds += action.duration();
    ActionBody body;
    if (std::ranges::none_of(steps, ActionBody::isList)) {
        body.steps = std::move(steps);
    } else {
        for (const Action& action : steps) body.append(action);
    }
    return {List, seconds, std::move(body)};
}

Action repeat(const Action& action, int times) {
    // The runner tests the count only after a pass, so a count of 0 would drop to -1 and never
    // meet the end.
    if (times <= 0) return delay(0);
    ActionBody body;
    body.append(step(RepeatStart, 0, {static_cast<float>(times), 0}));
    appendPass(body, action, RepeatEnd);
    // Three times a move of 2 seconds gives RepeatStart with 3, the move, RepeatEnd with 1 step
    // back, and a length of 6.
    return {List, action.duration() * static_cast<float>(times), std::move(body)};
}

Action forever(const Action& action) {
    ActionBody body;
    appendPass(body, action, ForeverEnd);
    return {List, std::numeric_limits<float>::infinity(), std::move(body)};
}

Action loop(std::vector<Action> steps) {
    return forever(sequence(std::move(steps)));
}

}  // namespace act
}  // namespace engine
