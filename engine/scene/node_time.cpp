// A node's actions and timers. Most nodes never have any, so their timeline is made on first use.
#include "engine/actions/timeline.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Lets a callback without arguments serve as a timer, which is handed the frame's seconds.
std::function<void(float)> ignoringFrameTime(std::function<void()> callback) {
    return [callback = std::move(callback)](float) { callback(); };
}

}  // namespace

// For callers that add something. Those that only ask or stop test the pointer instead, so they
// never create a timeline.
Timeline& Node::ensureTimeline() {
    if (!nodeTimeline) nodeTimeline = std::make_unique<Timeline>(*this);
    return *nodeTimeline;
}

void Node::runAction(const Action& action) {
    ensureTimeline().run(action);
}

// Built from actions, so it has no key: stopAllActions cancels it and unschedule cannot, the
// reverse of scheduleOnce.
void Node::runAfter(float seconds, std::function<void()> callback) {
    runAction(act::sequence({act::delay(seconds), act::call(std::move(callback))}));
}

void Node::stopAllActions() {
    if (nodeTimeline) nodeTimeline->stopActions();
}

bool Node::hasActions() const {
    return nodeTimeline && nodeTimeline->hasActions();
}

void Node::scheduleOnce(std::string_view key, float seconds, std::function<void()> callback) {
    ensureTimeline().schedule({std::string(key), seconds, false, ignoringFrameTime(std::move(callback))});
}

void Node::schedule(std::string_view key, float interval, std::function<void()> callback) {
    ensureTimeline().schedule({std::string(key), interval, true, ignoringFrameTime(std::move(callback))});
}

void Node::scheduleEveryFrame(std::string_view key, std::function<void(float seconds)> callback) {
    // An interval of 0 makes it due each frame, and the callback is passed on unwrapped because it
    // wants the seconds.
    ensureTimeline().schedule({std::string(key), 0, true, std::move(callback)});
}

void Node::unschedule(std::string_view key) {
    if (nodeTimeline) nodeTimeline->unschedule(key);
}

void Node::unscheduleAll() {
    if (nodeTimeline) nodeTimeline->unscheduleAll();
}

bool Node::isScheduled(std::string_view key) const {
    return nodeTimeline && nodeTimeline->isScheduled(key);
}

void Node::pause() {
    nodePaused = true;
    // Creates the timeline if need be, so that the pause is already set on it when a first action
    // is run later.
    ensureTimeline().setActionsPaused(true);
}

void Node::resume() {
    nodePaused = false;
    // Without a timeline there is nothing to undo, because pause always makes one.
    if (nodeTimeline) nodeTimeline->setActionsPaused(false);
}

}  // namespace engine
