#pragma once

#include <string>

#include "game/data/rows/row.h"

namespace game {

/// One resource of the wallet.
struct DBResourceInfo : SaveRow<DBResourceInfo> {
    static constexpr std::string_view kTableName = "resources";
    Columns columns();

    int resid = 0;
    /// The stem of the resource's picture in the resource bar's folder.
    std::string res_name = "0";
    std::string display_name = "0";
    int amount = 0;
    int capacity = 0;
    int bucks_value = 0;
    std::string c1 = "0", c2 = "0", c3 = "0", c4 = "0", c5 = "0";
};

}  // namespace game
