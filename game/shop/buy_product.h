#pragma once

#include <vector>

#include "game/data/rows/db_product_info.h"
#include "game/shop/market_list.h"

namespace game {

/// The market's creatures, by element. A creature is paid for here and reaches the player through the reward queue.
class BuyProduct : public MarketList {
public:
    static BuyProduct* create();

    bool init();

    int numberOfCells(TableView* /*table*/) override { return static_cast<int>(shown.size()); }
    void fillCell(TableView* table, Node* cell, int index) override;

private:
    static constexpr int kAllElements = 0;

    void reorderAllSelectedProduct();
    void loadAllTab();
    void tabCallBack(const Node* sender);
    void loadScoreBar();
    static void coinBuyCallBack(Node* sender);
    void buttonClicked(int index) override;
    /// The developer mode lifts the level gate.
    [[nodiscard]] static bool isOnSale(const DBProductInfo& species);

    std::vector<DBProductInfo> shown;
    Weak<Menu> tabMenu;
    int currentTab = kAllElements;
};

}  // namespace game
