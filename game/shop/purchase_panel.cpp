/*
 * Runs a horizontal table of products and turns a press on a card into a purchase. The list of
 * units is the shared state: its size gives the number of cells, and a card's tag is an index into
 * it. That tag travels from fillCell through addCardButton to buttonClicked, which looks the unit
 * up again.
 */
#include "game/shop/purchase_panel.h"

#include <algorithm>

#include "game/ui/scrollable_button.h"

namespace game {
namespace {

constexpr Size kCellSize{250, 340};
constexpr float kMargin = 25;
constexpr int kTableZ = 10;
constexpr Color kPriceColor{0, 0, 255};

}  // namespace

void PurchasePanel::provideContentForTransaction(const std::string& productId) {
    InAppController::provideContentForTransaction(productId);
}

// The search compares pointers, not ids, so it relies on both loaders handing out the same object
// for a product. The third unit in the row yields 2.
int PurchasePanel::getInAppUnitIndex(std::string_view productId) const {
    const auto found = std::ranges::find(units, InAppUnit::loadInAppForStoreId(productId));
    return found != units.end() ? static_cast<int>(found - units.begin()) : -1;
}

int PurchasePanel::numberOfCells(TableView* /*table*/) {
    return static_cast<int>(units.size());
}

Size PurchasePanel::cellSize(TableView* /*table*/) {
    return kCellSize * uiScale();
}

// A cell may be filled again, so its old card is removed first. The index must lie within the
// units, or at() throws.
void PurchasePanel::fillCell(TableView* /*table*/, Node* cell, int index) {
    cell->removeAllChildren();
    fillCard(cell->add(Node::create(), {.scale = uiScale(), .tag = index}), *units.at(static_cast<std::size_t>(index)));
}

TableView* PurchasePanel::loadTableView(std::span<const std::string_view> identifiers, float room, float y) {
    // The units are loaded before the table exists, since the table asks this panel for its cell
    // count.
    units = InAppUnit::loadInAppForList(identifiers);
    const Size size{room - 2 * kMargin * uiScale(), kCellSize.height * uiScale()};
    return add(TableView::create(this, size, ScrollView::Direction::Horizontal),
               {.at = Vec2{(panelSize.width - size.width) / 2, y}, .z = kTableZ});
}

Node* PurchasePanel::addCardButton(Node* card, std::string_view picture) {
    ScrollableButton* button = ScrollableButton::create(picture);
    button->setCallback([this](Node* sender) { buttonClicked(sender); });
    // The button takes over the card's tag because buttonClicked sees only the button.
    return card->add(button, {.at = middleOf(button), .tag = card->getTag()});
}

void PurchasePanel::addPricePlate(Node* card, Vec2 cardCenter, std::string_view picture, const InAppUnit& unit) {
    Sprite* plate =
        addSprite(card, kReplaceInAppPurchasePath + std::string(picture), {.at = cardCenter + Vec2{0, -130}});
    plate->add(createLabel("$" + std::string(unit.price), 32, false)->box(plate->getContentSize()),
               {.at = middleOf(plate), .color = kPriceColor});
}

void PurchasePanel::buttonClicked(Node* sender) {
    InAppController& controller = InAppController::sharedManager();
    // The panel registers as delegate before the purchase starts, so that the outcome is reported
    // to it.
    controller.setDelegate(this);
    controller.startPurchase(units.at(static_cast<std::size_t>(sender->getTag()))->storeProductId());
}

}  // namespace game
