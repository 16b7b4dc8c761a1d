#include "engine/base/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

template <class Number>
std::optional<Number> parseLeading(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value{};
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) return std::nullopt;
    return value;
}

/// A whole text of at most seven digits, a minus and a point, which is most of what the game reads: both the digits and
/// any power of ten up to 10^7 are exact as floats, so that one division rounds it as the full reader does. Empty for
/// anything else.
std::optional<float> shortDecimal(std::string_view text) {
    constexpr int kMostDigits = 7;
    static constexpr std::array kPowersOfTen{1.0F, 1e1F, 1e2F, 1e3F, 1e4F, 1e5F, 1e6F, 1e7F};
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    std::uint32_t digits = 0;
    int count = 0;
    std::optional<int> decimals;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            if (++count > kMostDigits) return std::nullopt;
            digits = digits * 10 + static_cast<std::uint32_t>(c - '0');
            if (decimals) ++*decimals;
        } else if (c == '.' && !decimals) {
            decimals = 0;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0) return std::nullopt;
    const float value = static_cast<float>(digits) / kPowersOfTen.at(static_cast<std::size_t>(decimals.value_or(0)));
    return negative ? -value : value;
}

}  // namespace

std::optional<int> parseInt(std::string_view text) {
    return parseLeading<int>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    if (const std::optional<float> quick = shortDecimal(text)) return quick;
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
