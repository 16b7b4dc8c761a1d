#include "tests/support/commit_watch.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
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

namespace {

/// Bookkeeping stands on its own, whatever is cut after it, and a follow-up finishes the commit before it.
bool holdsAValue(const engine::Commit& commit) {
    return !commit.followUp && !commit.deferred;
}

/// The most commits that hold a value between two stated reasons, or at either end.
long mostOnOneSide(const engine::WatchedEvent& event) {
    long most = 0;
    std::size_t from = 0;
    const auto countUpTo = [&](std::size_t to) {
        const auto side = std::span(event.commits).subspan(from, to - from);
        most = std::max(most, static_cast<long>(std::ranges::count_if(side, holdsAValue)));
        from = to;
    };
    for (const engine::StatedReason& stated : event.reasons) countUpTo(stated.after);
    countUpTo(event.commits.size());
    return most;
}

}  // namespace

void CommitWatch::check(const engine::WatchedEvent& event) const {
    const long most = mostOnOneSide(event);
    if (most <= 1) return;
    std::string message =
        fmt::format("{} committed {} times apart, which a cut between them would leave half done:", event.name, most);
    auto reason = event.reasons.begin();
    const auto sayReasonsUpTo = [&](std::size_t index) {
        for (; reason != event.reasons.end() && reason->after <= index; ++reason) {
            message += fmt::format("\n  -- apart because {}", reason->reason);
        }
    };
    for (std::size_t index = 0; index < event.commits.size(); ++index) {
        sayReasonsUpTo(index);
        const engine::Commit& commit = event.commits[index];
        const std::string_view file =
            commit.file.starts_with(folder) ? std::string_view(commit.file).substr(folder.size()) : commit.file;
        const char* kind = commit.followUp ? " (following)" : commit.deferred ? " (bookkeeping)" : "";
        message += fmt::format("\n  {}{}: {}", file, kind, fmt::join(commit.writes, "; "));
    }
    sayReasonsUpTo(event.commits.size());
    fail(message);
}

}  // namespace test_support
