#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

/// Fails the running test and lets it go on; outside a test the message goes to stderr.
void fail(const std::string& message);

/// Takes the log for as long as it lives. An error that was not expected fails the running test; outside a test it
/// goes to stderr.
class LogWatch {
public:
    LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;
    ~LogWatch();

    /// From now on errors that contain the text are fine, and the test fails if none comes.
    void expectError(std::string_view text);
    /// From now on errors that contain the text are fine; without a text, all are.
    void allowErrors(std::string_view text = {});

    /// Whether any line so far, error or not, contains the text.
    [[nodiscard]] bool contains(std::string_view text) const;
    [[nodiscard]] const std::vector<std::string>& errors() const { return errorLines; }

private:
    struct Allowance {
        std::string text;
        bool awaited;
    };

    void noteError(const std::string& line);

    std::function<void()> restoreSink;
    std::vector<Allowance> allowances;
    std::vector<std::string> lines;
    std::vector<std::string> errorLines;
};

}  // namespace test_support
