#pragma once

#include <string>

#include "game/data/rows/row.h"
#include "game/data/rows/stats.h"

namespace game {

/// A species as a fighter: its stats at level 1 and its skills.
struct DBFighterInfo : CatalogueRow<DBFighterInfo>, Stats {
    static constexpr std::string_view kTableName = "fighter_info";
    Columns columns();

    int productid = 0;
    std::string name = "0";
    /// Joined by commas; "0" for none.
    std::string skill_ids = "0";
};

}  // namespace game
