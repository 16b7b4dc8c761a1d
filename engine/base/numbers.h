#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The integer that a text starts with, after blanks and a sign. Empty when there is none or it does not fit.
[[nodiscard]] std::optional<int> parseInt(std::string_view text);

/// The finite number that a text starts with, read with a point as the separator whatever the locale.
[[nodiscard]] std::optional<float> parseFloat(std::string_view text);

/// The nearest int, for sums that must not wrap.
[[nodiscard]] int saturate(long long value);

/// Truncates towards zero and stays within the range of an int; not-a-number gives 0.
[[nodiscard]] int truncateToInt(double value);

}  // namespace engine
