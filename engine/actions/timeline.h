#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/action_runner.h"

namespace engine {

class Scheduler;

/// The actions and timers of one node. Any callback may start or stop any of them, its own included.
class Timeline {
public:
    struct Timer {
        std::string key;
        /// 0 is every frame.
        double interval = 0;
        bool repeats = false;
        std::function<void(float seconds)> callback;
    };

    explicit Timeline(Node& owner) : node(owner) {}
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;
    ~Timeline();

    void run(const Action& action);
    void stopActions();
    void setActionsPaused(bool paused) { actionsPaused = paused; }
    [[nodiscard]] bool hasActions() const;

    void schedule(Timer timer);
    void unschedule(std::string_view key);
    void unscheduleAll();
    [[nodiscard]] bool isScheduled(std::string_view key) const;

    /// Asks to be stepped, if there is anything to do.
    void wake();

private:
    friend class Scheduler;

    struct RunningAction {
        ActionRunner runner;
        std::uint64_t startFrame;
    };
    struct RunningTimer {
        Timer timer;
        std::uint64_t startFrame;
        double elapsed = 0;
        bool stopped = false;
    };

    [[nodiscard]] bool isBusy() const;
    void stepActions(float seconds, std::uint64_t frame);
    void stepTimers(float seconds, std::uint64_t frame);
    void stepTimer(RunningTimer& running, float seconds);
    void dropStoppedTimers();

    Node& node;
    std::vector<RunningAction> actions;
    /// A stopped timer stays until the step is over, since it may be the one that is running.
    std::vector<std::unique_ptr<RunningTimer>> timers;
    /// Counts `stopActions`, so that a step can tell that a callback emptied the list under it.
    unsigned stops = 0;
    bool actionsPaused = false;
    bool steppingTimers = false;
    Scheduler* listedIn = nullptr;
    std::size_t slot = 0;
};

}  // namespace engine
