/*
 * Keeps the registry of placed habitats and gives them their map nodes. A new habitat is saved
 * first and then registered by its id, the same path that a reload takes for each saved row.
 * Registering reads the row back, appends the record and asks for a node for the last entry, so
 * the append must come before the node.
 */
#include "game/data/product_land_data.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "game/data/map_placement.h"
#include "game/data/product_data.h"
#include "game/village/map/product_land.h"

namespace game {
namespace {

constexpr int kStartingOwnCapacity = 6;

}  // namespace

ProductLandData ProductLandData::create(int myProductLandId) {
    ProductLandData habitat;
    habitat.myProductsLand = DBMyProductsLand::create(myProductLandId);
    habitat.productsLandInfo = DBProductsLandInfo::create(habitat.myProductsLand.product_landid);
    return habitat;
}

void ProductLandData::reloadProductLandData() {
    app().productLands.clear();
    for (const DBMyProductsLand& row : DBMyProductsLand::select("WHERE screenid=?", {app().activeScreenId()})) {
        addProductLandData(row.my_product_landid);
    }
}

void ProductLandData::addProductLandData(int myProductLandId) {
    const ProductLandData* added =
        app().productLands.emplace_back(std::make_unique<ProductLandData>(create(myProductLandId))).get();
    // A habitat bought by an action that is then refused goes with it.
    whenUndone([added] {
        auto& lands = app().productLands;
        // Searched by address, so nothing happens if the habitat has already left the list.
        const auto found = std::ranges::find(lands, added, &std::unique_ptr<ProductLandData>::get);
        if (found == lands.end()) return;
        if ((*found)->productLandNode) (*found)->productLandNode->removeFromParent();
        lands.erase(found);
    });
    loadProductLandObject();
}

bool ProductLandData::createProductLandInDatabase(int productsLandId, Vec2 tile) {
    const DBProductsLandInfo type = DBProductsLandInfo::create(productsLandId);
    DBMyProductsLand row;
    row.product_landid = type.products_landid;
    row.screenid = app().activeScreenId();
    row.tilex = truncateToInt(tile.x);
    row.tiley = truncateToInt(tile.y);
    row.land_level = 1;
    row.last_time_coin_collection = GameApp::getTime();
    // Only this element gets a capacity in its own row, written as the text "6".
    if (type.element == DBProductsLandInfo::kAnyElementOwnCapacity) row.c2 = std::to_string(kStartingOwnCapacity);
    if (!row.insertIntoDatabase()) return false;
    addProductLandData(row.my_product_landid);
    return true;
}

bool ProductLandData::addProductInProductLand(int productIndex, int landIndex) {
    // Both `at` calls throw on an index out of range, before the row has been changed.
    DBMyProductsLand& row = app().productLands.at(landIndex)->myProductsLand;
    const std::string id = std::to_string(app().products.at(productIndex)->myProduct->my_productid);
    // Registered before the change, so that `before` captures the old text and an undo also
    // restores the row in memory.
    whenUndone([&row, before = row.my_productid] { row.my_productid = before; });
    // A text of "0" means an empty habitat: creature 14 turns it into "14", and creature 15 then
    // makes it "14,15".
    row.my_productid = row.my_productid == "0" ? id : row.my_productid + "," + id;
    return row.updateDatabase();
}

void ProductLandData::loadProductLandObject() {
    // A habitat added before the village's objects are ready has no node yet.
    if (!app().villageObjectsReady || app().productLands.empty()) return;
    app().productLands.back()->loadProductLand(static_cast<int>(app().productLands.size()) - 1);
}

void ProductLandData::loadProductLand(int index) {
    productLandNode = ProductLand::create(index);
    addToMap(productLandNode.get(), myProductsLand.tilex, myProductsLand.tiley, productsLandInfo.width,
             productsLandInfo.height);
}

}  // namespace game
