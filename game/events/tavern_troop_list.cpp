/*
 * Shows the player's creatures as a horizontal table in a drawer that slides between two resting
 * places. init lists the creatures once; after that the table asks this object, its data source,
 * for cells. slide flips the raised flag, moves the drawer and reloads the cells, which brings the
 * busy marks up to date.
 */
#include "game/events/tavern_troop_list.h"

#include "game/events/busy_marker.h"
#include "game/ui/card_grid.h"
#include "game/ui/store_panel.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.5F;
constexpr Size kCellSize{160, 170};
constexpr float kTableHeight = 150;
constexpr Vec2 kTableCorner{50, 15};

}  // namespace

bool TavernTroopList::init(Callback onCardTapped) {
    cardTapped = std::move(onCardTapped);
    resetPicture(kReplaceStoreChooseTeamPath + "my-team-all-cards-back.png");
    place({.at = restingPlace(), .scale = uiScale()});
    // Browsing the cards must not press what the drawer covers.
    listenToTouches(
        {.swallows = true, .began = [this](const Touch& touch) { return containsWorldPoint(touch.position); }});
    // The list is filled before the table is made, because the table's cell count comes from it.
    loadAllData();
    loadTableView();
    return true;
}

void TavernTroopList::loadAllData() {
    listedProducts = ProductData::sortAllProductData(1);
}

void TavernTroopList::loadTableView() {
    const Size view{getContentSize().width - 2 * kTableCorner.x, kTableHeight};
    cards = add(TableView::create(this, view, ScrollView::Direction::Horizontal), {.at = kTableCorner});
}

void TavernTroopList::reloadCards() {
    cards->reloadData();
}

void TavernTroopList::slide(bool up) {
    // restingPlace reads this flag, so it has to change before the move is set up.
    raised = up;
    // A slide still under way is dropped, or two moves would pull the drawer to different places
    // when it turns around midway.
    stopAllActions();
    runAction(act::moveTo(kSlideSeconds, restingPlace()));
    reloadCards();
}

Vec2 TavernTroopList::restingPlace() const {
    return frameSize().center() + scaled(0, raised ? -200 : -800);
}

int TavernTroopList::numberOfCells(TableView* /*table*/) {
    return static_cast<int>(listedProducts.size());
}

Size TavernTroopList::cellSize(TableView* /*table*/) {
    return kCellSize;
}

void TavernTroopList::fillCell(TableView* /*table*/, Node* cell, int index) {
    ProductData* creature = listedProducts.at(index);
    // Clears what an earlier fill left in the cell, so that reloading does not stack cards.
    cell->removeAllChildren();
    // Centred on the table's height of 150 rather than the cell's 170, which puts the card at (80,
    // 75).
    Node* card = cell->add(StorePanel::loadProductInfo(*creature, true), {.at = Vec2{kCellSize.width, kTableHeight} / 2,
                                                                          .scale = 0.8F,
                                                                          .name = "nodeProductInfo",
                                                                          .anchor = kAnchorCenter});
    for (const char* mark : {"selShadeSpr", "selMarkSpr"}) card->getChildByName(mark)->setVisible(isBusy(*creature));
    // The handler keeps a plain pointer, so the creature has to outlive its card.
    onCardPress(card, index, [this, creature](Node*) { cardTapped(*creature); });
}

}  // namespace game
