/*
 * Steps the listed timelines once a frame and then drops the idle ones. Each timeline records its
 * scheduler and slot, so it can be taken out without a search.
 */
#include "engine/actions/scheduler.h"

#include "engine/actions/timeline.h"

namespace engine {

void Scheduler::step(float seconds) {
    ++frameNumber;
    // Timelines added during the frame lie beyond this count, and indexing survives the vector
    // growing.
    const std::size_t count = timelines.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Timeline* timeline = timelines[i]) timeline->stepActions(seconds, frameNumber);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (Timeline* timeline = timelines[i]) timeline->stepTimers(seconds, frameNumber);
    }
    dropIdle();
}

void Scheduler::add(Timeline& timeline) {
    timeline.listedIn = this;
    timeline.slot = timelines.size();
    timelines.push_back(&timeline);
}

void Scheduler::remove(Timeline& timeline) {
    timeline.listedIn = nullptr;
    // Erasing would shift the entries under a loop in step.
    timelines[timeline.slot] = nullptr;
}

void Scheduler::dropIdle() {
    std::size_t kept = 0;
    for (Timeline* timeline : timelines) {
        if (timeline == nullptr) continue;
        if (timeline->isBusy()) {
            // `kept` never passes the entry being read, so packing in place is sound and keeps the
            // order.
            timeline->slot = kept;
            timelines[kept++] = timeline;
        } else {
            timeline->listedIn = nullptr;
        }
    }
    timelines.resize(kept);
}

}  // namespace engine
