#pragma once

#include "engine/widgets/table_view.h"
#include "game/care/fusion_creation_info.h"
#include "game/data/product_data.h"
#include "game/ui/store_panel.h"

namespace game {

/// Lets the player pick the creatures for one entry of a fusion recipe. It works as a child of the FusionPanel.
/// Nothing opens it at present, since that panel assigns creatures by itself.
class CreationSlot : public StorePanel, public TableDataSource {
public:
    static CreationSlot* create(const FusionCreationInfo& entry, int index);

    bool init(const FusionCreationInfo& entry, int index);
    /// Takes over the fusion panel's selection; without this call the marks start empty.
    void updateSelectedData();

    int numberOfCells(TableView* table) override;
    Size cellSize(TableView* /*table*/) override { return scaledSize(130, 130); }
    void fillCell(TableView* table, Node* cell, int row) override;

private:
    void reloadProductData();
    [[nodiscard]] bool isInSelectedProductData(const ProductData* creature) const;
    void loadTableView();
    void loadSelectButton();
    void buttonCallBack(const Node* sender);
    void selectBtnCallBack();

    int slotIndex = 0;
    FusionCreationInfo entryInfo;
    ProductList offeredCreatures;
    ProductList selectedCreatures;
    Weak<TableView> tableView;
};

}  // namespace game
