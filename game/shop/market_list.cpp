/*
 * Supplies the table and the card parts for the market's lists. The subclass provides the rows:
 * the table calls back into it as data source, and its fillCell builds a card with addCard and
 * then hangs lines, flag and price on it. The card's tag carries the row index back to
 * buttonClicked.
 */
#include "game/shop/market_list.h"

#include "engine/base/numbers.h"
#include "game/data/rows/db_user_info.h"
#include "game/ui/alert_view.h"
#include "game/ui/scrollable_button.h"

namespace game {
namespace {

constexpr int kTableZ = 15;
constexpr int kLevelAlertTag = 1;
constexpr float kPriceAboveFoot = 50;

}  // namespace

void MarketList::loadTableView() {
    tableView = add(TableView::create(this, getTableViewContentSize(), ScrollView::Direction::Horizontal),
                    {.at = getTableViewPosition(), .z = kTableZ});
}

ScrollableButton* MarketList::addCard(Node* cell, std::string_view picture, int index) {
    // A cell can be filled more than once, so the old card goes first; otherwise the new one would
    // lie on top of it.
    cell->removeAllChildren();
    return cell->add(ScrollableButton::create(picture), {.at = middleOf(cell), .scale = uiScale(), .tag = index})
        ->setCallback([this](const Node* card) { buttonClicked(card->getTag()); });
}

void MarketList::addLine(Node* card, Label* label, float height, float aboveFoot) {
    // Children are placed from the card's middle, so the height above the foot is converted: on a
    // card 300 high, 125 becomes -25.
    card->add(label->box({card->getContentSize().width, height}), {.at = Vec2{0, aboveFoot - middleOf(card).y}});
}

void MarketList::addElementFlag(Node* card, int element) {
    const Vec2 half = middleOf(card);
    // Measured from the edges, this is 30 in from the left and 25 below the top.
    Sprite* flag = addSprite(card, elementFlag(element), {.at = Vec2{30 - half.x, half.y - 25}});
    flag->setScale(scaleForWidth(flag, 30));
}

void MarketList::addPrice(Node* card, std::string_view price) {
    // The price is an "id,amount" text, and its leading number alone chooses the plate.
    const bool inBucks = parseInt(price) == toInt(ResourceId::Bucks);
    Sprite* plate = addSprite(card, kReplaceStoreButtonPath + (inBucks ? "buy-bg.png" : "buy-bg-coin.png"),
                              {.at = Vec2{0, kPriceAboveFoot - middleOf(card).y}});
    Node* chip = plate->add(loadResourceData(price, true), {.at = middleOf(plate) - Vec2{50, 0}});
    // There may be no chip, and then the plate is left without one.
    if (chip != nullptr) chip->child<Label>("lblResource")->color(kWhite)->shadow(kBlack, {2, -2});
}

void MarketList::addLevelNotice(Node* card, int level) {
    addLine(card, createLabel("Level " + std::to_string(level) + " required", 20)->color(kRed), 30, kPriceAboveFoot);
}

int MarketList::playerLevel() {
    return app().user->level;
}

void MarketList::showLevelAlert(int level) {
    // No delegate is passed, because the single button needs no answer.
    AlertView::ask("Level " + std::to_string(level) + " required!",
                   "You have not achieved enough level yet to buy this. Battle & earn experience to level up.", {"OK"},
                   nullptr, kLevelAlertTag);
}

}  // namespace game
