#pragma once

#include <string>

#include "game/data/rows/row.h"

namespace game {

/// A habitat placed on a village screen.
struct DBMyProductsLand : SaveRow<DBMyProductsLand> {
    static constexpr std::string_view kTableName = "my_products_land";
    Columns columns();

    bool updateDatabase();

    int my_product_landid = 0;
    int product_landid = 0;
    /// The creatures that live in it, joined by commas; "0" for none.
    std::string my_productid = "0";
    int screenid = 0;
    int timestamp = 0;
    int tilex = 0;
    int tiley = 0;
    int land_level = 0;
    int last_time_coin_collection = 0;
    /// The capacity, for a type that leaves it to each habitat.
    std::string c2 = "0";
    std::string c3 = "0", c4 = "0", c5 = "0", c6 = "0";
};

}  // namespace game
