#pragma once

#include <vector>

namespace game {

/// The order of the market's cards: what the player has unlocked, latest first, and then what is still locked,
/// soonest first. `rows` run by ascending unlock level.
template <class Row>
[[nodiscard]] std::vector<Row> inMarketOrder(const std::vector<Row>& rows, int Row::*unlockLevel, int playerLevel) {
    std::vector<Row> ordered;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if ((*row).*unlockLevel <= playerLevel) ordered.push_back(*row);
    }
    for (const Row& row : rows) {
        if (row.*unlockLevel > playerLevel) ordered.push_back(row);
    }
    return ordered;
}

}  // namespace game
