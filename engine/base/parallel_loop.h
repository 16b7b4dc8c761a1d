#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A few threads that wait to share out a loop with the one that runs it, so that a loop started in the middle of a
/// frame pays no thread's start.
class ParallelLoop {
public:
    using Body = std::function<void(std::size_t)>;

    explicit ParallelLoop(std::size_t helpers);
    ~ParallelLoop();
    ParallelLoop(const ParallelLoop&) = delete;
    ParallelLoop& operator=(const ParallelLoop&) = delete;

    /// Calls `body` with each index below `count`, in any order and on any of the threads, and returns when all
    /// are done. The body must not throw.
    void run(std::size_t count, const Body& body);

private:
    void help(const std::stop_token& stop);
    void share(const Body& body);

    std::mutex lock;
    std::condition_variable_any wake;
    std::condition_variable finished;
    /// While a loop runs.
    const Body* body = nullptr;
    std::size_t count = 0;
    std::atomic<std::size_t> next{0};
    std::uint64_t loopsStarted = 0;
    std::size_t busyHelpers = 0;
    std::vector<std::jthread> helpers;
};

}  // namespace engine
