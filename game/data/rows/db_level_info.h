#pragma once

#include "game/data/rows/row.h"

namespace game {

/// A player level: the total experience at which it begins, and what reaching it grants.
struct DBLevelInfo : CatalogueRow<DBLevelInfo> {
    static constexpr std::string_view kTableName = "levels";
    Columns columns();

    /// The highest level that so much experience reaches; `levelid` 0 when there is none.
    static DBLevelInfo reachedWith(int experience);

    int levelid = 0;
    int experience = 0;
    int coins = 0;
    int bucks = 0;
};

}  // namespace game
