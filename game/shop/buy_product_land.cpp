/*
 * Lists the habitats on sale as market cards and starts the placement of the one that is pressed.
 * init filters and sorts the rows once into shown, and both the cell filling and the press handler
 * index that same vector, so a card's index and its row stay in step. A press is checked for level
 * and funds before the placement state on gameApp is set and the market gives way to the village.
 */
#include "game/shop/buy_product_land.h"

#include "game/battle/elements.h"
#include "game/data/resources.h"
#include "game/shop/market_panel.h"
#include "game/shop/market_rules.h"
#include "game/ui/scrollable_button.h"
#include "game/village/game_node.h"

namespace game {
namespace {

constexpr Color kCapacityGrey{110, 110, 110};

/// A gem price, where there is one, stands in for the coin price.
std::string priceOf(const DBProductsLandInfo& habitat) {
    // The result is one "id,amount" pair: bucks_price 25 with coin_price 500 gives the Bucks id
    // and 25, while bucks_price 0 gives the Coins id and 500.
    const bool inBucks = habitat.bucks_price >= 1;
    return std::to_string(toInt(inBucks ? ResourceId::Bucks : ResourceId::Coins)) + "," +
           std::to_string(inBucks ? habitat.bucks_price : habitat.coin_price);
}

}  // namespace

BuyProductLand* BuyProductLand::create() {
    return build<BuyProductLand>();
}

bool BuyProductLand::init() {
    if (!StorePanel::init()) return false;
    loadTitle("Habitats");
    // The rows come before the table, which takes its cell count from shown.
    reorderAllSelectedProductLand();
    loadTableView();
    return true;
}

void BuyProductLand::reorderAllSelectedProductLand() {
    const auto isSold = [](const DBProductsLandInfo& row) { return row.element >= DBProductsLandInfo::kAnyElement; };
    shown = inMarketOrder(rowsWhere(DBProductsLandInfo::allProductsLand(), isSold), &DBProductsLandInfo::level_id,
                          playerLevel());
}

void BuyProductLand::fillCell(TableView* /*table*/, Node* cell, int index) {
    const DBProductsLandInfo& habitat = shown.at(index);
    Node* card = addCard(cell, kReplaceStorePath + "background.png", index);
    addLine(card, createLabel(habitat.name, 24), 30, 125);
    addLine(card, createLabel("Capacity: " + std::to_string(habitat.capacity), 18)->color(kCapacityGrey), 22, 95);
    addSprite(card, kReplaceIconProductLandPath + "land_icon" + std::to_string(habitat.products_landid) + ".png",
              {.at = Vec2{0, 100}});
    if (habitat.element >= 1 && habitat.element <= Elements::numberofElement()) addElementFlag(card, habitat.element);

    if (habitat.level_id > playerLevel()) {
        addLevelNotice(card, habitat.level_id);
    } else {
        addPrice(card, priceOf(habitat));
    }
}

void BuyProductLand::buttonClicked(int index) {
    if (index < 0 || index >= std::ssize(shown)) return;
    const DBProductsLandInfo& habitat = shown[index];
    // A card above the player's level can still be pressed, so the level is tested here as well as
    // in fillCell.
    if (habitat.level_id > playerLevel()) return showLevelAlert(habitat.level_id);
    if (!Resources::checkResourceAvailable(priceOf(habitat), true)) return;

    gameApp->mapMode = MapMode::PlacingHabitat;
    // The id is copied out before the market goes, because this list goes with it and habitat
    // refers into shown.
    gameApp->pendingPlacementIds = {habitat.products_landid};
    MarketPanel::sharedManager()->removeFromParent();
    village()->createTileSprite();
}

}  // namespace game
