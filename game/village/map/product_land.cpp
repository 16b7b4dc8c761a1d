/*
 * Draws a habitat from its saved row and its kind, and fills it with the creatures whose ids the
 * row lists. `init` adds the layers first, because the creatures are placed by the size these give
 * the node. The capacity test, the action bar and its callback all count along the list from
 * `residents`; `ProductData::getProductDataIndex` turns a place in that list into an index of
 * `GameApp::products`. While a hatched creature waits for a home, a tap hands this habitat's index
 * to the nursery instead of opening the action bar.
 */
#include "game/village/map/product_land.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "game/app/constants.h"
#include "game/data/product_land_data.h"
#include "game/data/rows/table.h"
#include "game/ui/layout.h"
#include "game/village/game_hud.h"
#include "game/village/game_node.h"
#include "game/village/map/nursery.h"
#include "game/village/map/product.h"
#include "game/village/map/zeku_tiled_map.h"

namespace game {
namespace {

constexpr int kPictures = 12;
/// One picture holds the fence above the ground.
constexpr Rect kFenceRows{0, 0, 512, 200};
constexpr Rect kGroundRows{0, 200, 512, 312};
constexpr int kMostSlots = 12;
constexpr int kCannotMoveAlert = 6;

// The two kinds that take any element use the picture of their own id. Other ids wrap round the
// twelve pictures: 12 stays 12, 13 gives 1, and an id below 1 also gives 1.
int pictureNumber(const DBProductsLandInfo& type) {
    if (type.element == DBProductsLandInfo::kAnyElement || type.element == DBProductsLandInfo::kAnyElementOwnCapacity) {
        return type.products_landid;
    }
    return type.products_landid < 1 ? 1 : (type.products_landid - 1) % kPictures + 1;
}

std::string buttonFrame(int element) {
    return element >= 1 && element <= kPictures ? "btn-bg-" + std::to_string(element) + ".png" : "btn-bg-default.png";
}

}  // namespace

ProductLand* ProductLand::create(int landIndex) {
    return build<ProductLand>(landIndex);
}

ProductLand* ProductLand::at(int landIndex) {
    const auto& lands = app().productLands;
    return landIndex >= 0 && landIndex < std::ssize(lands) ? lands[landIndex]->productLandNode.get() : nullptr;
}

bool ProductLand::init(int landIndex) {
    // `record` indexes the list unchecked, so the range is tested before anything else runs.
    if (landIndex < 0 || landIndex >= std::ssize(app().productLands)) return false;
    Objects::init(Type::Habitat, landIndex);
    // A hidden kind gets no layers, yet its creatures are still loaded below.
    if (record().productsLandInfo.element != DBProductsLandInfo::kHidden) addLayers();
    loadActiveProduct();
    settle();
    return true;
}

ProductLandData& ProductLand::record() const {
    return *app().productLands[index];
}

Footprint ProductLand::storedFootprint() const {
    const auto& [kind, row, node] = record();
    return Footprint::of(row.tilex, row.tiley, kind.width, kind.height);
}

void ProductLand::storeAnchor(int tileX, int tileY) {
    DBMyProductsLand& row = record().myProductsLand;
    row.tilex = tileX;
    row.tiley = tileY;
    row.updateDatabase();
}

void ProductLand::addLayers() {
    picturePath = kReplaceProductLandPath + "l" + std::to_string(pictureNumber(record().productsLandInfo)) + ".png";
    const float width = storedFootprint().size.width * grid().getTileSize().width;
    // A creature's z is 1000 less the height of its home, so it falls between these two values
    // while that height lies between 0 and 1000.
    for (const auto& [rows, z] : {std::pair{kGroundRows, 0}, std::pair{kFenceRows, 1000}}) {
        Sprite* layer = Sprite::create(picturePath, rows);
        const float scale = scaleForWidth(layer, width);
        // Habitats with an even id are mirrored. The id is part of the saved row, so the look
        // stays the same each time the node is built.
        layer->setFlippedX(record().myProductsLand.my_product_landid % 2 == 0);
        // Each layer goes to half its own scaled size: at a scale of 0.5 the ground stands at
        // (128, 78) and the fence at (128, 50).
        layers.push_back(add(layer, {.at = rows.size().center() * scale, .scale = scale, .z = z}));
    }
    // The ground alone sets the size of the node, and `setProductzOrder` takes the middle from it.
    setContentSize(layers.front()->getScaledSize());
}

// Keeps the order of the saved ids and drops those that match no owned creature: "4,9,7" without a
// creature 9 gives 4 in slot 0 and 7 in slot 1.
ProductList ProductLand::residents() const {
    ProductList found;
    for (const std::string& piece : GameApp::componentsSeparatedByString(record().myProductsLand.my_productid, ",")) {
        // A piece that is not a number parses to an empty optional, which equals no id.
        const auto creature = std::ranges::find_if(
            app().products, [id = parseInt(piece)](const auto& owned) { return owned->myProduct->my_productid == id; });
        if (creature != app().products.end()) found.push_back(creature->get());
    }
    return found;
}

void ProductLand::loadActiveProduct() {
    const ProductList creatures = residents();
    for (int i = 0; i < std::ssize(creatures); ++i) showResident(ProductData::getProductDataIndex(i, creatures));
}

void ProductLand::showResident(int productIndex) {
    ProductData& creature = *app().products[productIndex];
    if (!creature.productNode) creature.loadProduct(productIndex);
    // The node may still hang in another habitat, so it is detached before it is added here.
    creature.productNode->removeFromParentAndCleanup(false);
    // This kind houses creatures without showing them. The return comes after the detaching, so
    // the creature also vanishes from where it stood before.
    if (record().productsLandInfo.element == DBProductsLandInfo::kAnyElementOwnCapacity) return;
    add(creature.productNode.get())->setProductzOrder();
}

// A level of 0 or less admits nobody. The kind with its own capacity reads it from `c2`, where
// text that is no number counts as 0, and ignores the element. The others compare with the kind's
// capacity, so 2 residents fill a capacity of 2.
bool ProductLand::isProductAddPossible(const DBProductInfo& species) const {
    const auto& [kind, row, node] = record();
    if (row.land_level <= 0) return false;
    const auto count = std::ssize(residents());
    if (kind.element == DBProductsLandInfo::kAnyElementOwnCapacity) return count < parseInt(row.c2).value_or(0);
    return count < kind.capacity &&
           (kind.element == DBProductsLandInfo::kAnyElement || kind.element == species.element);
}

void ProductLand::setProductAdd() {
    pulse();
    showArrowSprite();
    accepting = true;
}

void ProductLand::resetProductAdd() {
    stopPulse();
    removeArrowSprite();
    accepting = false;
}

bool ProductLand::loadNewProduct() {
    const int newest = static_cast<int>(app().products.size()) - 1;
    if (!ProductLandData::addProductInProductLand(newest, index)) return false;
    // The list may have changed by the time this runs, so it carries the creature's address and
    // not its index. The address is only compared, so a creature that has left the list is simply
    // not shown.
    afterCommit([self = Weak<ProductLand>(this), creature = app().products[newest].get()] {
        const auto& products = app().products;
        const auto stored = std::ranges::find(products, creature, &std::unique_ptr<ProductData>::get);
        if (self && stored != products.end()) self->showResident(static_cast<int>(stored - products.begin()));
    });
    return true;
}

bool ProductLand::claimsTouch() {
    return accepting && app().mapMode == MapMode::PlacingCreature;
}

void ProductLand::tapped() {
    if (claimsTouch()) {
        if (Nursery* nursery = Nursery::at(app().highlightedObject.at(1))) nursery->placeProduct(index);
        village()->setScaleWithAnimation(0.5F, uiScale());
    }
    // The mode is read afresh here: if placing the creature has set it back to normal, the same
    // tap also opens the action bar.
    if (app().mapMode == MapMode::Normal) loadMenu();
}

void ProductLand::loadMenu() {
    const DBProductsLandInfo& kind = record().productsLandInfo;
    const int slots = std::clamp(kind.capacity, 0, kMostSlots);
    showMenu("productland-slot-", slots, buttonFrame(kind.element));
    if (app().mapMode != MapMode::Normal) return;

    const ProductList creatures = residents();
    for (int slot = 0; slot < slots; ++slot) {
        // Buttons run against the slots: of 3 slots, slot 0 is on button 2 and slot 2 on button 0.
        const int button = slots - 1 - slot;
        // Residents take the first slots and the rest offer an egg. Residents beyond the last slot
        // get no button.
        if (slot >= std::ssize(creatures)) {
            ZEKUMenu::sharedManager()->setButtonName(button, "BUY EGG");
            loadZEKUMenuCenterImage(button, kImagesButtonPath + "btn-buy-egg.png");
            continue;
        }
        const DBMyProduct& owned = *creatures[slot]->myProduct;
        ZEKUMenu::sharedManager()->setButtonName(button, owned.my_name);
        loadZEKUMenuUpperText(button, std::to_string(productLevel(owned)));
        Sprite* icon = loadZEKUMenuCenterImage(button, productIcon(&owned));
        icon->setScale(scaleForWidth(icon, 64));
    }
}

void ProductLand::updateObjectInformation() {
    const std::string& name = record().productsLandInfo.name;
    setInformation(name, "", name);
}

// Reads the slot as a place in `residents`, so one past the end is an empty place and leads to the
// market.
void ProductLand::activeProductCallBack(int slot) {
    resetHighLightSelf();
    GameHud::resetScoreBar();
    const ProductList creatures = residents();
    if (slot >= std::ssize(creatures)) return openPanel(PanelId::CreatureMarket);
    removeArrowSprite();
    app().selectedProductIndex = ProductData::getProductDataIndex(slot, creatures);
    openPanel(PanelId::CreatureDetail);
}

void ProductLand::setMoveComponent() {
    const DBProductsLandInfo& kind = record().productsLandInfo;
    // A hidden habitat has no layers that could be dragged, so the player gets a message instead.
    if (kind.element == DBProductsLandInfo::kHidden) {
        AlertView::ask("Can't Move", "You can't move " + kind.name, {"OK"}, this, kCannotMoveAlert);
    } else {
        MapBuilding::setMoveComponent();
    }
}

}  // namespace game
