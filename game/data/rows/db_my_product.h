#pragma once

#include <string>

#include "game/data/rows/row.h"

namespace game {

/// An owned creature or egg. `c1` is an egg's "nursery,slot"; `c2` is the tavern quest that holds it, or "0".
struct DBMyProduct : SaveRow<DBMyProduct>, FreeTexts {
    static constexpr std::string_view kTableName = "my_product";
    Columns columns();

    /// How many of a species the player has, eggs included.
    static int totalProductNumber(int productId);
    /// The price text of the next level: food first, then coins.
    [[nodiscard]] std::string getUpdatePrice() const;

    int my_productid = 0;
    int productid = 0;
    int screenid = 0;
    std::string my_name = "0";
    /// When an egg began to hatch.
    int time_stamp = 0;
    /// 0 for an egg.
    int my_level = 0;
    int my_tier = 0;
    int my_pieces = 0;
    std::string cost = "0";
};

}  // namespace game
