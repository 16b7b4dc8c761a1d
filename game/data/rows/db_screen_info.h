#pragma once

#include <string>

#include "game/data/rows/row.h"

namespace game {

/// A village screen. Creatures and placed objects belong to one; the game only ever makes the first.
struct DBScreenInfo : SaveRow<DBScreenInfo> {
    static constexpr std::string_view kTableName = "screens";
    Columns columns();

    int screenid = 0;
    std::string name;
    int decorid = 0;
    int last_fed = 0;
    int last_cleaned = 0;
    int last_tapped = 0;
    int last_loved = 0;
};

}  // namespace game
