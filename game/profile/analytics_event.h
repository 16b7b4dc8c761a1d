#pragma once

#include <string_view>

namespace game {

/// Logs an event with the analytics service and has it sent at once.
void sendAnalyticsEvent(std::string_view category, std::string_view action, std::string_view label, int value);

}  // namespace game
