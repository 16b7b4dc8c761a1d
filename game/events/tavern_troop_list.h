#pragma once

#include <functional>

#include "engine/scene/sprite.h"
#include "engine/widgets/table_view.h"
#include "game/data/product_data.h"

namespace game {

/// The drawer of the player's creatures that slides up in the tavern's picker. Busy ones are shaded and ticked.
class TavernTroopList : public Sprite, public TableDataSource {
public:
    using Callback = std::function<void(ProductData& creature)>;

    /// It starts out of sight, below the window.
    bool init(Callback onCardTapped);

    /// True from the moment it starts to rise until it starts to sink.
    [[nodiscard]] bool isTroopListShown() const { return raised; }
    void showAllTroopList() { slide(true); }
    void hideAllTroopList() { slide(false); }
    void reloadCards();

    [[nodiscard]] int numberOfCells(TableView* table) override;
    [[nodiscard]] Size cellSize(TableView* table) override;
    void fillCell(TableView* table, Node* cell, int index) override;

private:
    void loadAllData();
    void loadTableView();
    void slide(bool up);
    [[nodiscard]] Vec2 restingPlace() const;

    ProductList listedProducts;
    Callback cardTapped;
    TableView* cards = nullptr;
    bool raised = false;
};

}  // namespace game
