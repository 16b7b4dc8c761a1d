#pragma once

#include <vector>

#include "game/data/rows/db_products_land_info.h"
#include "game/shop/market_list.h"

namespace game {

/// The market's habitats. Choosing one hands it to the village, which takes the price when it is set down.
class BuyProductLand : public MarketList {
public:
    static BuyProductLand* create();

    bool init();

    int numberOfCells(TableView* /*table*/) override { return static_cast<int>(shown.size()); }
    void fillCell(TableView* table, Node* cell, int index) override;

private:
    void reorderAllSelectedProductLand();
    void buttonClicked(int index) override;

    std::vector<DBProductsLandInfo> shown;
};

}  // namespace game
