#pragma once

#include <optional>

#include "game/data/rows/row.h"

namespace game {

/// The player's progress on one map.
struct DBMyMap : SaveRow<DBMyMap>, FreeTexts {
    static constexpr std::string_view kTableName = "my_map";
    Columns columns();

    /// By `my_mapid`, or else by `map_id`.
    static DBMyMap create(int id, bool byRowId = true);
    /// The first map that is still locked.
    static std::optional<DBMyMap> getNextUnlockMyMap();

    int my_mapid = 0;
    int map_id = 0;
    int is_unlock = 0;
    int is_claim = 0;
    int number_of_play = 0;
};

}  // namespace game
