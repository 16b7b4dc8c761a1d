/*
 * Runs one loop of three workers again and again with different counts, zero included, and checks
 * after each run that every index was visited once.
 */
#include "engine/base/parallel_loop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

namespace engine {
namespace {

TEST(ParallelLoop, RunsEachIndexOnceHoweverOftenItRuns) {
    ParallelLoop loop(3);
    for (const std::size_t count : {0, 1, 2, 7, 200, 5, 1000}) {
        std::vector<std::atomic<int>> runs(count);
        std::mutex lock;
        std::set<std::thread::id> threads;
        loop.run(count, [&](std::size_t index) {
            ++runs[index];
            const std::scoped_lock hold(lock);
            threads.insert(std::this_thread::get_id());
        });
        for (std::size_t index = 0; index < count; ++index) ASSERT_EQ(runs[index], 1) << index << " of " << count;
        // The thread that calls run may take a share besides the three.
        EXPECT_LE(threads.size(), 4U);
    }
}

}  // namespace
}  // namespace engine
