#pragma once

#include <optional>
#include <vector>

#include "game/data/rows/row.h"
#include "game/data/rows/stats.h"

namespace game {

/// What one level adds to the stats of a class at a tier.
struct DBFighterUpdate : CatalogueRow<DBFighterUpdate>, Stats {
    static constexpr std::string_view kTableName = "fighter_update";
    Columns columns();

    using CatalogueRow::create;
    static std::optional<DBFighterUpdate> create(int tier, int rarity);
    static const std::vector<DBFighterUpdate>& getAllFighterUpdate() { return all(); }

    int fighter_update_id = 0;
    int tier = 0;
    int rarity = 0;
};

}  // namespace game
