#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Timeline;

/// Steps the timelines that have something to do, so that a frame costs nothing for the nodes that stand still.
class Scheduler {
public:
    /// All actions, then all timers, in the order in which their nodes became busy.
    void step(float seconds);
    /// What is started during a frame carries its number, and waits for the next.
    [[nodiscard]] std::uint64_t frame() const { return frameNumber; }

    void add(Timeline& timeline);
    void remove(Timeline& timeline);
    /// Forgets the timelines that have nothing left to do in the scene.
    void dropIdle();

private:
    /// A removed timeline leaves a null until `dropIdle`.
    std::vector<Timeline*> timelines;
    std::uint64_t frameNumber = 0;
};

/// The running engine's scheduler.
Scheduler& scheduler();

}  // namespace engine
