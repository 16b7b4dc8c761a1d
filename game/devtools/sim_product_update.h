#pragma once

#include "engine/widgets/table_view.h"
#include "game/ui/store_panel.h"

namespace game {

/// Lets a developer pick a creature from a drop-down list and open its level-up panel.
class SimProductUpdate : public StorePanel, public TableDataSource {
public:
    static SimProductUpdate* create();

    bool init();

private:
    void loadProductData();
    void dropDownMenuCallBack();
    void setTableViewVisiable(bool visible);
    void buttonClicked(Node* sender);
    void select(int index);
    /// Creatures can be sold in the panel that opens above this one. When the index is gone, the list starts afresh.
    [[nodiscard]] bool confirmIndex(int index);
    void loadupdateButton();
    void updateCallBack();

    int numberOfCells(TableView* table) override;
    Size cellSize(TableView* table) override;
    void fillCell(TableView* table, Node* cell, int index) override;

    Label* nameLabel = nullptr;
    /// Into `GameApp::products`, or -1 while that is empty.
    int selectedIndex = -1;
    TableView* tableView = nullptr;
};

}  // namespace game
