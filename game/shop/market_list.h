#pragma once

#include <string_view>

#include "engine/widgets/table_view.h"
#include "game/ui/store_panel.h"

namespace game {

class ScrollableButton;

/// What the market's creature list and habitat list share: a row of cards, each with a price or the level it needs.
/// The parts of a card are placed from its middle.
class MarketList : public StorePanel, public TableDataSource {
public:
    Size cellSize(TableView* /*table*/) override { return cellSizeForTable(); }

protected:
    /// A press on the card of that index.
    virtual void buttonClicked(int index) = 0;

    void loadTableView();
    /// Empties the cell and puts a card in its middle.
    ScrollableButton* addCard(Node* cell, std::string_view picture, int index);

    /// A line of text across the card, that far above its lower edge.
    static void addLine(Node* card, Label* label, float height, float aboveFoot);
    static void addElementFlag(Node* card, int element);
    /// The plate stays empty for a price that is not one pair.
    static void addPrice(Node* card, std::string_view price);
    static void addLevelNotice(Node* card, int level);

    [[nodiscard]] static int playerLevel();
    static void showLevelAlert(int level);

    Weak<TableView> tableView;
};

}  // namespace game
