#include "engine/base/numbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace engine {
namespace {

template <class Number>
std::optional<Number> parseLeading(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\n\v\f\r");
    if (start == std::string_view::npos) return std::nullopt;
    text.remove_prefix(start);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value{};
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> parseInt(std::string_view text) {
    return parseLeading<int>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    const std::optional<float> value = parseLeading<float>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

int saturate(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

int truncateToInt(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

}  // namespace engine
