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

    /// Sorts and draws the cards of the open collection anew, keeping the scroll position; nothing when none is open.
    /// Whatever may have changed the creatures while the collection was open underneath calls it as it closes.
    static void refreshIfOpen();

    bool init();
    void removeFromParentAndCleanup(bool cleanup) override;

    [[nodiscard]] int numberOfCells(TableView* table) override;
    [[nodiscard]] Size cellSize(TableView* table) override;
    void fillCell(TableView* table, Node* cell, int index) override;

private:
    void updateFighterInfo();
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
