#pragma once

#include <string_view>

namespace services {

/// Counts what players do. Nothing comes back from it.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void init() = 0;
    virtual void logEvent(std::string_view category, std::string_view action, std::string_view label, int value) = 0;
    virtual void logScreen(std::string_view title) = 0;
    /// Sends what has been logged so far.
    virtual void dispatchNow() = 0;
    virtual void dispatchPeriodically(int seconds) = 0;
};

}  // namespace services
