#pragma once

#include <string>
#include <vector>

#include "game/data/rows/row.h"

namespace game {

/// A type of habitat.
struct DBProductsLandInfo : CatalogueRow<DBProductsLandInfo> {
    static constexpr std::string_view kTableName = "products_land";
    Columns columns();

    /// Values of `element` beside 1 to 6. Those below 0 are never sold.
    static constexpr int kAnyElement = 0;
    static constexpr int kAnyElementOwnCapacity = -1;
    static constexpr int kHidden = -100;

    /// By ascending unlock level.
    static const std::vector<DBProductsLandInfo>& allProductsLand();
    static std::vector<DBProductsLandInfo> allProductsLandWithElement(int element);

    int products_landid = 0;
    int element = 0;
    std::string name = "0";
    int level_id = 0;
    int spare4 = 0;
    int coin_price = 0;
    int bucks_price = 0;
    int spare7 = 0, spare8 = 0;
    int width = 0;
    int height = 0;
    int capacity = 0;
    int build_experience = 0;
};

}  // namespace game
