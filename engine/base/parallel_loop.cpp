/*
 * Splits a loop between the caller and waiting helper threads. `run` publishes the loop under the
 * lock and wakes the helpers; each thread then draws indices from one atomic counter until they
 * run out.
 */
#include "engine/base/parallel_loop.h"

namespace engine {

ParallelLoop::ParallelLoop(std::size_t helpers) {
    for (std::size_t helper = 0; helper < helpers; ++helper) {
        this->helpers.emplace_back([this](const std::stop_token& stop) { help(stop); });
    }
}

ParallelLoop::~ParallelLoop() {
    // All are asked before the first is joined, so they wind down together.
    for (std::jthread& helper : helpers) helper.request_stop();
    helpers.clear();
}

void ParallelLoop::run(std::size_t indices, const Body& work) {
    {
        const std::scoped_lock hold(lock);
        body = &work;
        count = indices;
        next = 0;
        ++loopsStarted;
    }
    wake.notify_all();
    share(work);
    std::unique_lock hold(lock);
    finished.wait(hold, [this] { return busyHelpers == 0; });
    // A helper that wakes only now finds nothing to do.
    body = nullptr;
}

void ParallelLoop::help(const std::stop_token& stop) {
    std::uint64_t loopsSeen = 0;
    std::unique_lock hold(lock);
    while (wake.wait(hold, stop, [&] { return loopsStarted != loopsSeen; })) {
        loopsSeen = loopsStarted;
        if (body == nullptr) continue;
        const Body& work = *body;
        // Counted before the lock is let go, so `run` cannot return while this helper still uses
        // `work`.
        ++busyHelpers;
        hold.unlock();
        share(work);
        hold.lock();
        if (--busyHelpers == 0) finished.notify_all();
    }
}

void ParallelLoop::share(const Body& work) {
    // Each thread stops on an index past the end: 3 indices and 2 threads leave `next` at 5.
    for (std::size_t index = next++; index < count; index = next++) work(index);
}

}  // namespace engine
