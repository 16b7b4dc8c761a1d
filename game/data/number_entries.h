#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// One entry of a text such as "2,20;1,80", the form in which prices, rewards and teams are stored.
struct NumberEntry {
    std::string text;
    std::vector<int> numbers;
    bool hasExtraParts = false;
};

/// The entries that begin with `count` numbers. Others are skipped, and logged unless they are empty or the "0" that
/// stands for nothing.
[[nodiscard]] std::vector<NumberEntry> readNumberEntries(std::string_view text, std::size_t count);

/// Empty unless the text is exactly two numbers, such as "1,500".
[[nodiscard]] std::optional<std::pair<int, int>> readNumberPair(std::string_view text);

}  // namespace game
