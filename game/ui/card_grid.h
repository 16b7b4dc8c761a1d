#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"
#include "game/app/prelude.h"
#include "game/data/product_data.h"

// For the tables of creature cards.

namespace game {

inline constexpr int kEveryElement = 0;
/// The creatures of one element, in their order.
[[nodiscard]] ProductList ofElement(ProductList creatures, int element);

struct GridPlace {
    int index = 0;
    /// A float, since it only ever multiplies a width.
    float column = 0;
};

/// A last, partial row counts.
[[nodiscard]] int rowsOfCards(std::size_t cards, int perRow);
[[nodiscard]] std::vector<GridPlace> cardsInRow(int row, std::size_t cards, int perRow);

/// The handler is given the card's button, whose tag is `index`.
void onCardPress(Node* card, int index, std::function<void(Node* sender)> handler);
/// Shades a card and ticks it.
void markCard(Node* card);

}  // namespace game
