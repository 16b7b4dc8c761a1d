#pragma once

#include <string>
#include <vector>

#include "game/data/rows/row.h"

namespace game {

/// A species as the market, the cards and fusion see it.
struct DBProductInfo : CatalogueRow<DBProductInfo> {
    static constexpr std::string_view kTableName = "product_info";
    Columns columns();

    /// Every creature species, by ascending unlock level. The filters below keep that order.
    static const std::vector<DBProductInfo>& getAllProductInfo();
    /// In these two, 0 stands for any element, star or level.
    static std::vector<DBProductInfo> getElementaLALLProducts(int element, int maxLevel);
    static std::vector<DBProductInfo> getStarLALLProducts(int star, int maxLevel);
    /// Here only the level may be 0 for any.
    static std::vector<DBProductInfo> getElementalWithStarALLProducts(int element, int star, int maxLevel);
    static std::vector<DBProductInfo> getRarityALLProducts(int rarity);

    int productid = 0;
    int categoryid = 0;
    std::string name = "0";
    /// The player level that unlocks it in the market.
    int level = 0;
    int element = 0;
    /// The fighting class, 1 to 5.
    int rarity = 0;
    int star = 0;
    int max_tier = 0;
    int spare8 = 0;
    std::string price = "0";
    std::string spare10 = "0", spare11 = "0";
    int spare12 = 0;
    std::string spare13 = "0";
    std::string hatch_time = "0";
    std::string fusion_recipe = "0";
};

}  // namespace game
