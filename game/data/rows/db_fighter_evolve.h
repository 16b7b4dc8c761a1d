#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/rows/row.h"
#include "game/data/rows/stats.h"

namespace game {

/// A tier of a class: the price of evolving into it, its level cap and its one-time boost of the stats.
struct DBFighterEvolve : CatalogueRow<DBFighterEvolve>, Stats {
    static constexpr std::string_view kTableName = "fighter_evolve";
    Columns columns();

    using CatalogueRow::create;
    static std::optional<DBFighterEvolve> create(int tier, int rarity);
    static const std::vector<DBFighterEvolve>& getAllFighterEvolve() { return all(); }

    int fighter_evolve_id = 0;
    int tier = 0;
    int rarity = 0;
    /// Coins first, evolution materials second.
    std::string price = "0";
    int level_cap = 0;
};

}  // namespace game
