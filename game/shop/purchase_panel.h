#pragma once

#include <span>
#include <vector>

#include "engine/widgets/table_view.h"
#include "game/shop/in_app_controller.h"
#include "game/shop/in_app_unit.h"
#include "game/ui/store_panel.h"

namespace game {

/// A row of cards that are sold for real money. A press on a card starts its purchase.
class PurchasePanel : public StorePanel, public InAppControllerDelegate, public TableDataSource {
public:
    /// Grants any product of the catalogue, listed here or not: it has been paid for.
    void provideContentForTransaction(const std::string& productId) override;
    /// The product's place in the row, or -1.
    [[nodiscard]] int getInAppUnitIndex(std::string_view productId) const;

    [[nodiscard]] int numberOfCells(TableView* table) override;
    [[nodiscard]] Size cellSize(TableView* table) override;
    void fillCell(TableView* table, Node* cell, int index) override;

protected:
    /// Adds the row, centred and a margin narrower than `room`, with its lower edge at `y`.
    TableView* loadTableView(std::span<const std::string_view> identifiers, float room, float y);
    /// Draws one card, in layout points from its lower-left corner. The card's tag is its place in the row.
    virtual void fillCard(Node* card, const InAppUnit& unit) = 0;
    Node* addCardButton(Node* card, std::string_view picture);
    static void addPricePlate(Node* card, Vec2 cardCenter, std::string_view picture, const InAppUnit& unit);

private:
    void buttonClicked(Node* sender);

    std::vector<const InAppUnit*> units;
};

}  // namespace game
