#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "services/analytics.h"

namespace services {

/// Stands in for an analytics service: nothing leaves the machine. Each event is at once a line of `analytics.log`
/// in the data folder: the time, "event" or "screen", and its fields, between tabs.
class LocalAnalytics : public Analytics {
public:
    /// A log that would grow past this loses its older half.
    static constexpr std::size_t kMaxBytes = std::size_t{256} * 1024;

    void init() override {}
    void logEvent(std::string_view category, std::string_view action, std::string_view label, int value) override;
    void logScreen(std::string_view title) override;
    void dispatchNow() override {}
    void dispatchPeriodically(int /*seconds*/) override {}

    /// The log's lines without their times, oldest first: "event\tGameApp\t0\t0\t1".
    [[nodiscard]] static std::vector<std::string> entries();
};

}  // namespace services
