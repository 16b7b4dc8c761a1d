/*
 * Turns logged errors into test failures. While a watch lives, its sink stores what is logged and
 * hands errors to noteError, which compares them with the allowances made so far, so an allowance
 * has to come before the error it covers. The destructor then reports expectations that were never
 * met.
 */
#include "tests/support/log_watch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "engine/base/log.h"

namespace test_support {

void fail(const std::string& message) {
    if (testing::UnitTest::GetInstance()->current_test_info() != nullptr) {
        ADD_FAILURE() << message;
    } else {
        fmt::print(stderr, "{}\n", message);
    }
}

LogWatch::LogWatch() {
    const engine::LogSink former = engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
        lines.push_back(line);
        if (level == engine::LogLevel::Error) noteError(line);
    });
    restoreSink = [former] { engine::setLogSink(former); };
}

LogWatch::~LogWatch() {
    // The sink writes to this object's members, so the former one has to be back before they are
    // destroyed.
    restoreSink();
    for (const Allowance& allowance : allowances) {
        if (allowance.awaited) fail("No logged error contained \"" + allowance.text + '"');
    }
}

void LogWatch::expectError(std::string_view text) {
    allowances.push_back({std::string(text), true});
}

void LogWatch::allowErrors(std::string_view text) {
    allowances.push_back({std::string(text), false});
}

bool LogWatch::contains(std::string_view text) const {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void LogWatch::noteError(const std::string& line) {
    bool allowed = false;
    // One line settles all expectations it matches. Unexpected, it fails the test at its first
    // occurrence: logged three times, it gives one failure and three entries in errorLines.
    for (Allowance& allowance : allowances) {
        if (line.find(allowance.text) == std::string::npos) continue;
        allowance.awaited = false;
        allowed = true;
    }
    if (!allowed && std::ranges::count(errorLines, line) == 0) fail("Logged error: " + line);
    errorLines.push_back(line);
}

}  // namespace test_support
