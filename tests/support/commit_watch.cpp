#include "tests/support/commit_watch.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "tests/support/log_watch.h"

namespace test_support {

CommitWatch::CommitWatch(std::string dataFolder) : folder(std::move(dataFolder)) {
    // A benchmark plays through the same driver, and must not pay for the watching.
    if (testing::UnitTest::GetInstance()->current_test_info() == nullptr) return;
    installed = true;
    former = engine::watchEvents([this](const engine::WatchedEvent& event) { check(event); });
}

CommitWatch::~CommitWatch() {
    if (installed) engine::watchEvents(std::move(former));
}

void CommitWatch::check(const engine::WatchedEvent& event) const {
    // Bookkeeping stands on its own, whatever is cut after it.
    const auto apart = std::ranges::count_if(
        event.commits, [](const engine::Commit& commit) { return !commit.followUp && !commit.deferred; });
    if (apart <= 1 || !event.apartBecause.empty()) return;
    std::string message =
        fmt::format("{} committed {} times apart, which a cut between them would leave half done:", event.name, apart);
    for (const engine::Commit& commit : event.commits) {
        const std::string_view file =
            commit.file.starts_with(folder) ? std::string_view(commit.file).substr(folder.size()) : commit.file;
        const char* kind = commit.followUp ? " (following)" : commit.deferred ? " (bookkeeping)" : "";
        message += fmt::format("\n  {}{}: {}", file, kind, fmt::join(commit.writes, "; "));
    }
    fail(message);
}

}  // namespace test_support
