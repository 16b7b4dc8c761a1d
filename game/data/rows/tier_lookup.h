#pragma once

#include <optional>

namespace game {

/// The catalogue row for a tier of a class. Where a table has two, the later one holds.
template <class Row>
[[nodiscard]] std::optional<Row> rowOfTier(int tier, int rarity) {
    const Row* found = nullptr;
    for (const Row& row : Row::all()) {
        if (row.tier == tier && row.rarity == rarity) found = &row;
    }
    return found != nullptr ? std::optional<Row>(*found) : std::nullopt;
}

}  // namespace game
