#pragma once

#include "engine/widgets/table_view.h"
#include "game/data/product_data.h"
#include "game/ui/store_panel.h"

namespace game {

/// The grid of owned creatures, best levels first. It stays open under the detail and fusion panels that it opens.
class MyCollection : public StorePanel, public TableDataSource {
public:
    static MyCollection* create();
    /// The open collection, or null.
    static MyCollection* sharedManager();

    bool init();
    /// Sorts and draws the cards anew, keeping the scroll position.
    void updateFighterInfo();
    void removeFromParentAndCleanup(bool cleanup) override;

    [[nodiscard]] int numberOfCells(TableView* table) override;
    [[nodiscard]] Size cellSize(TableView* table) override;
    void fillCell(TableView* table, Node* cell, int index) override;

private:
    void loadAllData();
    void loadFighterInfo(int element);
    void loadTableView();
    [[nodiscard]] Node* createCard(int index);
    void loadFusionButton();
    void buttonCallBack(const Node* sender);
    static void fusionButtonCallBack(Node* sender);

    ProductList sortedList;
    ProductList shownList;
    TableView* tableView = nullptr;
};

}  // namespace game
