/*
 * Filters creature lists, splits them into rows for a table and wires up or marks single cards.
 */
#include "game/ui/card_grid.h"

#include "game/ui/scrollable_button.h"

namespace game {

ProductList ofElement(ProductList creatures, int element) {
    if (element == kEveryElement) return creatures;
    // The list was taken by value, so the caller's own copy keeps all its creatures.
    std::erase_if(creatures, [=](const ProductData* one) { return one->productInfo.element != element; });
    return creatures;
}

int rowsOfCards(std::size_t cards, int perRow) {
    // Rounds up: 7 cards at 3 per row make 9 / 3 = 3 rows, and no cards make 0. perRow must not be
    // 0.
    return (static_cast<int>(cards) + perRow - 1) / perRow;
}

std::vector<GridPlace> cardsInRow(int row, std::size_t cards, int perRow) {
    std::vector<GridPlace> places;
    for (int column = 0; column < perRow; ++column) {
        const int index = row * perRow + column;
        // In row 2 of those 7 cards, index 6 is kept while 7 and 8 are dropped.
        if (index < static_cast<int>(cards)) places.push_back({index, static_cast<float>(column)});
    }
    return places;
}

void onCardPress(Node* card, int index, std::function<void(Node*)> handler) {
    card->child<ScrollableButton>("btnProductInfo")->setCallback(std::move(handler))->setTag(index);
}

void markCard(Node* card) {
    card->getChildByName("selShadeSpr")->setVisible(true);
    card->getChildByName("selMarkSpr")->setVisible(true);
}

}  // namespace game
