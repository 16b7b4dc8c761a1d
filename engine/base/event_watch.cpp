/*
 * Gathers the commits and reasons of one event at a time in a single shared state. The outermost
 * scope opens the event, and its close hands the record to the watcher; outside an event, commits
 * and reasons are dropped.
 */
#include "engine/base/event_watch.h"

#include <fmt/core.h>

#include <utility>

namespace engine {

bool detail::eventsWatched = false;

namespace {

struct Watch {
    EventWatcher watcher;
    bool inEvent = false;
    WatchedEvent event;
    int followUps = 0;
};

Watch& watch() {
    static Watch state;
    return state;
}

}  // namespace

EventWatcher watchEvents(EventWatcher watcher) {
    // Read before the next line moves the watcher away.
    detail::eventsWatched = static_cast<bool>(watcher);
    return std::exchange(watch().watcher, std::move(watcher));
}

bool EventScope::open(std::string_view what, std::string_view detail) {
    Watch& state = watch();
    if (state.inEvent) return false;
    state.inEvent = true;
    state.event = {};
    state.event.name = detail.empty() ? std::string(what) : fmt::format("{} \"{}\"", what, detail);
    return true;
}

void EventScope::close() {
    Watch& state = watch();
    state.inEvent = false;
    // Taken out after the event is marked closed, so a watcher that opens a scope of its own
    // starts from a clean record.
    const WatchedEvent event = std::exchange(state.event, {});
    if (state.watcher) state.watcher(event);
}

void commitsApartBecause(std::string_view reason) {
    Watch& state = watch();
    if (!state.inEvent) return;
    std::vector<StatedReason>& reasons = state.event.reasons;
    // Said again with no commit since, it splits nothing more.
    if (!reasons.empty() && reasons.back().after == state.event.commits.size()) return;
    // With two commits noted, `after` is 2: the reason falls between the second and the third.
    reasons.push_back({.after = state.event.commits.size(), .reason = std::string(reason)});
}

FollowUpCommits::FollowUpCommits() {
    ++watch().followUps;
}

FollowUpCommits::~FollowUpCommits() {
    --watch().followUps;
}

void noteCommit(Commit commit) {
    Watch& state = watch();
    if (!state.inEvent) return;
    commit.followUp = state.followUps > 0;
    state.event.commits.push_back(std::move(commit));
}

}  // namespace engine
