#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/app/ids.h"

namespace game {

// How the telemetry server expects its values. The words here are the server's, and cannot change.

using TelemetryFields = std::vector<std::pair<std::string, std::string>>;

/// Six significant digits and no trailing zeros: 1.0 is "1".
[[nodiscard]] std::string telemetryNumber(float value);
/// What the wallet holds of a resource.
[[nodiscard]] std::string telemetryAmount(ResourceId resource);
/// An integer of the settings.
[[nodiscard]] std::string telemetrySetting(std::string_view key);
[[nodiscard]] std::string percentEncoded(std::string_view text);
/// "key=value&key=value"
[[nodiscard]] std::string queryText(const TelemetryFields& fields);
/// The form in which many fields travel as the one value "data".
[[nodiscard]] std::string packedText(const TelemetryFields& fields);
/// The script for a kind of report. Players who have bought something report to scripts of their own.
[[nodiscard]] std::string telemetryScript(std::string_view report);

}  // namespace game
