/*
 * Maps owned creatures and eggs to their columns, counts them by species and writes the price of
 * their next level as a text.
 */
#include "game/data/rows/db_my_product.h"

#include <fmt/core.h>
#include <algorithm>

#include "game/data/level_up_prices.h"
#include "game/data/product_data.h"

namespace game {

Columns DBMyProduct::columns() {
    return withFreeTexts({{"my_productid", &my_productid},
                          {"productid", &productid},
                          {"screenid", &screenid},
                          {"my_name", &my_name},
                          {"time_stamp", &time_stamp},
                          {"my_level", &my_level},
                          {"my_tier", &my_tier},
                          {"my_pieces", &my_pieces},
                          {"cost", &cost}});
}

int DBMyProduct::totalProductNumber(int productId) {
    // With no creatures in memory the table is asked instead; it holds eggs as well, so both ways
    // count them.
    if (app().products.empty()) return table().count("WHERE productid=?", {productId});
    const auto isOfSpecies = [=](const auto& creature) { return creature->myProduct->productid == productId; };
    return static_cast<int>(std::ranges::count_if(app().products, isOfSpecies) +
                            std::ranges::count_if(app().eggs, isOfSpecies));
}

std::string DBMyProduct::getUpdatePrice() const {
    // The level is the index, held within the table: with 10 prices, level 12 takes the one at
    // index 9. The table must not be empty.
    const LevelUpPrice price = kLevelUpPrices[std::clamp(my_level, 0, static_cast<int>(kLevelUpPrices.size()) - 1)];
    // 20 food and 80 coins become "2,20;1,80", the form that Resources reads as a price.
    return fmt::format("{},{};{},{}", toInt(ResourceId::Food), price.food, toInt(ResourceId::Coins), price.coins);
}

}  // namespace game
