/*
 * Holds the running actions and timers of one node and steps them when the scheduler asks. New
 * entries are stamped with the current frame, and wake puts the timeline on the scheduler's list.
 * Callbacks may start or stop things on the same node in the middle of a step, so actions are
 * guarded by a count of stops and timers by a mark that delays their removal.
 */
#include "engine/actions/timeline.h"

#include <algorithm>
#include <utility>

#include "engine/actions/scheduler.h"
#include "engine/base/event_watch.h"
#include "engine/scene/node.h"

namespace engine {

Timeline::~Timeline() {
    if (listedIn != nullptr) listedIn->remove(*this);
}

bool Timeline::isBusy() const {
    return node.isInScene() && !(actions.empty() && timers.empty());
}

void Timeline::wake() {
    // There is one slot to a timeline, so it must not be listed twice.
    if (listedIn == nullptr && isBusy()) scheduler().add(*this);
}

void Timeline::run(const Action& action) {
    actions.push_back({ActionRunner(action), scheduler().frame()});
    wake();
}

void Timeline::stopActions() {
    // Tells a stepActions that is under way that its entries are gone.
    ++stops;
    actionsPaused = false;
    actions.clear();
}

bool Timeline::hasActions() const {
    return std::ranges::any_of(actions, [](const RunningAction& action) { return !action.runner.isDone(); });
}

void Timeline::stepActions(float seconds, std::uint64_t frame) {
    const unsigned stopsBefore = stops;
    bool anyDone = false;
    // By index: a callback that starts an action may move the list.
    for (std::size_t i = 0; i < actions.size() && actions[i].startFrame != frame; ++i) {
        // Each action gets the whole frame, as they run side by side.
        double left = seconds;
        while (!actionsPaused && node.isInScene()) {
            const Action* call = actions[i].runner.advance(node, left);
            if (call == nullptr) break;
            ActionRunner::perform(*call, node);
            // The list was cleared, so index i may be out of range or name a newer action.
            if (stops != stopsBefore) return;
        }
        anyDone = anyDone || actions[i].runner.isDone();
    }
    // Finished actions go only after the loop, so that no index shifts within it.
    if (anyDone) std::erase_if(actions, [](const RunningAction& action) { return action.runner.isDone(); });
}

void Timeline::schedule(Timer timer) {
    // A new timer replaces the one with the same key; this must come before the key is moved away.
    unschedule(timer.key);
    // Each timer has its own allocation, so the reference held by stepTimer survives a callback
    // that adds another.
    timers.push_back(std::make_unique<RunningTimer>(RunningTimer{std::move(timer), scheduler().frame()}));
    wake();
}

void Timeline::unschedule(std::string_view key) {
    for (const auto& running : timers) {
        if (running->timer.key == key) running->stopped = true;
    }
    dropStoppedTimers();
}

void Timeline::unscheduleAll() {
    for (const auto& running : timers) running->stopped = true;
    dropStoppedTimers();
}

void Timeline::dropStoppedTimers() {
    if (!steppingTimers) std::erase_if(timers, [](const auto& running) { return running->stopped; });
}

bool Timeline::isScheduled(std::string_view key) const {
    return std::ranges::any_of(timers,
                               [&](const auto& running) { return !running->stopped && running->timer.key == key; });
}

void Timeline::stepTimers(float seconds, std::uint64_t frame) {
    if (timers.empty()) return;
    steppingTimers = true;
    // New timers go to the end, so the first one stamped with this frame ends the loop.
    for (std::size_t i = 0; i < timers.size() && timers[i]->startFrame != frame; ++i) stepTimer(*timers[i], seconds);
    steppingTimers = false;
    dropStoppedTimers();
}

void Timeline::stepTimer(RunningTimer& running, float seconds) {
    const auto isLive = [&] { return !running.stopped && node.isInScene() && !node.isPaused(); };
    if (!isLive()) return;
    const Timer& timer = running.timer;
    running.elapsed += seconds;
    // With an interval of 0.1, a frame of 0.25 calls twice and keeps 0.05 for later.
    while (running.elapsed + kTimeTolerance >= timer.interval && isLive()) {
        running.elapsed -= timer.interval;
        // Marked before the call, so a one-shot timer no longer counts as scheduled in its own
        // callback.
        running.stopped = !timer.repeats;
        const EventScope event("the timer", timer.key);
        timer.callback(seconds);
        // An interval of zero would never use up the elapsed time, so it gets one call a frame.
        if (timer.interval <= kTimeTolerance) break;
    }
}

}  // namespace engine
