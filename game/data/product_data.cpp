/*
 * Keeps the registry of the player's creatures and eggs, whose records join saved rows with
 * species rows. A new creature has its two rows saved together before its record enters the list
 * that its level calls for. Removal deletes the rows first and drops the record once the action
 * has committed. The lists own their records through unique_ptr, so a raw pointer survives the
 * growth of a list but not the removal of its record, while an index may shift with each removal.
 */
#include "game/data/product_data.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/base/log.h"
#include "game/data/growth.h"
#include "game/data/new_creature.h"
#include "game/data/nursery_data.h"
#include "game/village/map/nursery.h"
#include "game/village/map/product.h"

namespace game {
namespace {

ProductData withSpecies(DBMyFighter fighter) {
    ProductData creature;
    // Both species rows are read before the fighter is moved away, as they need its productid.
    creature.fighterInfo = DBFighterInfo::create(fighter.productid);
    creature.productInfo = DBProductInfo::create(fighter.productid);
    creature.myFighter = std::move(fighter);
    return creature;
}

ProductData ownedCreature(DBMyProduct product, DBMyFighter fighter) {
    ProductData creature = withSpecies(std::move(fighter));
    creature.myProduct = std::move(product);
    // Has to come last: it reads the tier from myProduct and the rarity from productInfo.
    creature.setUpdateInfo();
    return creature;
}

// The pointer is only compared until a match is found, so a creature that has already left the
// list is simply ignored. The node leaves its parent before the record that holds it is destroyed.
void forget(std::vector<std::unique_ptr<ProductData>>& list, const ProductData* creature) {
    const auto found = std::ranges::find(list, creature, &std::unique_ptr<ProductData>::get);
    if (found == list.end()) return;
    if ((*found)->productNode) (*found)->productNode->removeFromParent();
    list.erase(found);
}

ProductData* enlist(ProductData creature) {
    // Level 0 means an egg. The reference names the app's own vector, so the undo callback can
    // still use it after this function has returned.
    auto& list = creature.myProduct->my_level > 0 ? app().products : app().eggs;
    ProductData* added = list.emplace_back(std::make_unique<ProductData>(std::move(creature))).get();
    // A creature granted by an action that is then refused goes with it.
    whenUndone([&list, added] { forget(list, added); });
    return added;
}

ProductData* saveAndEnlist(DBMyProduct product, DBMyFighter fighter, std::optional<int> campaignSlot) {
    const bool saved = saveTogether([&] {
        if (!product.insertIntoDatabase()) return false;
        // The product is inserted first because the fighter row must carry its id.
        fighter.my_productid = product.my_productid;
        if (!fighter.insertIntoDatabase()) return false;
        // Having no slot counts as success: the creature is saved outside the campaign team.
        return !campaignSlot || fighter.addFighterInTeam(FightMode::Campaign, *campaignSlot);
    });
    return saved ? enlist(ownedCreature(std::move(product), std::move(fighter))) : nullptr;
}

ProductData* createEgg(DBMyProduct product, DBMyFighter fighter) {
    const int selected = app().selectedNurseryIndex;
    // Each of these checks refuses the egg before anything is saved. A nursery that has no node
    // counts as having no free slot.
    if (selected < 0 || selected >= std::ssize(app().nurseries)) return nullptr;
    const NurseryData& nursery = *app().nurseries[selected];
    const int slot = nursery.nurseryNode ? nursery.nurseryNode->freeSlotIndex() : -1;
    if (slot < 0) return nullptr;

    // The product's level of 0 is what makes enlist file the record under eggs.
    product.my_level = fighter.fighter_level = 0;
    product.time_stamp = GameApp::getTime();
    // Slot 2 of nursery 7 is stored as "7,2".
    product.c1 = fmt::format("{},{}", nursery.activeDecor.active_decorid, slot);
    ProductData* egg = saveAndEnlist(std::move(product), std::move(fighter), std::nullopt);
    // The egg is shown in its nest only once the purchase that lays it is kept.
    if (egg != nullptr) {
        afterCommit([egg, nest = nursery.nurseryNode] {
            // The position is looked up at commit time, since the list may have changed after the
            // egg was added. The nest is a weak handle and may be gone by then.
            const auto stored = std::ranges::find(app().eggs, egg, &std::unique_ptr<ProductData>::get);
            if (nest && stored != app().eggs.end())
                nest->loadActiveProductOfIndex(static_cast<int>(stored - app().eggs.begin()));
        });
    }
    return egg;
}

// Searches only the products, so the lists built on it hold no eggs. Their pointers last until the
// creature is removed or the registry is reloaded.
template <class Test>
ProductList creaturesWhere(Test test) {
    ProductList found;
    for (const auto& creature : app().products) {
        if (test(*creature)) found.push_back(creature.get());
    }
    return found;
}

}  // namespace

ProductData ProductData::create(int id, bool own) {
    // An opponent gets no myProduct, and so no tier rows and no update price either.
    return own ? ownedCreature(DBMyProduct::create(id), DBMyFighter::create(id, false))
               : withSpecies(DBMyFighter::create(id, true));
}

ProductData ProductData::createFromCatalogue(int productId) {
    // A species that is not in the catalogue gives a record around a default fighter row, not a
    // failure.
    return withSpecies(newFighterRow(productId, DBMyFighter::kOwnedByOpponent).value_or(DBMyFighter{}));
}

void ProductData::setUpdateInfo() {
    if (!myProduct) return;
    fighterUpdate = DBFighterUpdate::create(myProduct->my_tier, productInfo.rarity);
    fighterEvolve = DBFighterEvolve::create(myProduct->my_tier, productInfo.rarity);
    setFighterUpdatePrice();
}

void ProductData::setFighterUpdatePrice() {
    if (myProduct) updatePrice = myProduct->getUpdatePrice();
}

void ProductData::reloadProductData() {
    // Destroys the records, so ProductData pointers taken from these lists earlier must not be
    // used afterwards.
    app().products.clear();
    app().eggs.clear();
    // my_fighter has no index on my_productid, so a query for each creature would read the whole table each time.
    std::unordered_map<int, DBMyFighter> fighters;
    // If several fighters share a my_productid, try_emplace keeps the first one read.
    for (DBMyFighter& fighter : DBMyFighter::select()) fighters.try_emplace(fighter.my_productid, std::move(fighter));

    for (DBMyProduct& product :
         DBMyProduct::select("WHERE screenid=? ORDER BY my_productid", {app().activeScreenId()})) {
        DBMyFighter& fighter = fighters[product.my_productid];
        enlist(ownedCreature(std::move(product), std::move(fighter)));
    }
}

void ProductData::addProductData(int myProductId) {
    enlist(create(myProductId, true));
}

ProductData* ProductData::createProductInDatabase(int productId, bool egg) {
    const std::optional<DBMyFighter> fighter = newFighterRow(productId, DBMyFighter::kOwnedByPlayer);
    if (!fighter) {
        logError("No creature was made: the catalogue has no species {}", productId);
        return nullptr;
    }
    if (egg) return createEgg(newProductRow(productId), *fighter);

    // The newcomer is counted too: with three creatures registered it is the fourth and asks for
    // campaign slot 4.
    const int count = static_cast<int>(app().products.size()) + 1;
    ProductData* creature = saveAndEnlist(newProductRow(productId), *fighter, campaignSlotForNewcomer(count));
    // Works on the last product, so it has to follow the enlisting directly.
    if (creature != nullptr) loadProductObject();
    return creature;
}

std::optional<ProductData> ProductData::createOpponentFighterInDatabase(int productId, int level, int battleId) {
    std::optional<DBMyFighter> fighter = newFighterRow(productId, DBMyFighter::kOwnedByOpponent);
    if (!fighter) return std::nullopt;
    fighter->battleid = battleId;
    fighter->fighter_level = level;
    // The row still holds the species' level-1 stats here, which is the starting point that
    // grownToLevel needs.
    fighter->stats() = grownToLevel(fighter->stats(), DBProductInfo::create(productId).rarity, level);
    if (!fighter->insertIntoDatabase()) return std::nullopt;
    return withSpecies(std::move(*fighter));
}

bool ProductData::removeProductData(int index, bool egg) {
    auto& list = egg ? app().eggs : app().products;
    if (index < 0 || index >= std::ssize(list)) return false;
    // Held by address, not by index, because other removals could shift the index before the
    // commit.
    const ProductData& creature = *list[index];
    const bool deleted = saveTogether([&creature] {
        return DBMyProduct::deleteDatabase(creature.myProduct->my_productid) &&
               DBMyFighter::deleteDatabase(creature.myFighter.my_fighterid);
    });
    if (!deleted) return false;
    // Within an action, the creature stays until the action has committed.
    afterCommit([&list, gone = &creature] { forget(list, gone); });
    return true;
}

ProductList ProductData::allActiveProductData() {
    return creaturesWhere([](const ProductData&) { return true; });
}

ProductList ProductData::allActiveProductData(int element, int star) {
    return creaturesWhere([=](const ProductData& creature) {
        return creature.productInfo.element == element && creature.productInfo.star == star;
    });
}

ProductList ProductData::allActiveProductDataForElemental(int element) {
    return creaturesWhere([=](const ProductData& creature) { return creature.productInfo.element == element; });
}

ProductList ProductData::allActiveProductDataForStar(int star) {
    return creaturesWhere([=](const ProductData& creature) { return creature.productInfo.star == star; });
}

ProductList ProductData::allActiveProductDataForProductId(int productId) {
    return creaturesWhere([=](const ProductData& creature) { return creature.myProduct->productid == productId; });
}

ProductList ProductData::sortAllProductData(int mode) {
    ProductList sorted = allActiveProductData();
    if (mode == 1) {
        std::ranges::stable_sort(sorted, std::greater{},
                                 [](const ProductData* one) { return one->myProduct->my_level; });
    } else {
        // Reloading orders the creatures by id and later ones are appended, so the reverse puts
        // the newest first.
        std::ranges::reverse(sorted);
    }
    return sorted;
}

ProductList ProductData::getFighterList(TeamId team) {
    return creaturesWhere(
        [=](const ProductData& creature) { return creature.myFighter.getFighterOrder(team) != DBMyFighter::kNoSlot; });
}

std::vector<ProductData> ProductData::getOpponentFighterList() {
    std::vector<ProductData> opponents;
    for (DBMyFighter& fighter : DBMyFighter::teamMember(DBMyFighter::kOwnedByOpponent, false)) {
        opponents.push_back(withSpecies(std::move(fighter)));
    }
    return opponents;
}

int ProductData::getProductDataIndex(int index, const ProductList& list) {
    // A bad index and an opponent also give 0, which is the first creature's position as well, so
    // callers cannot tell the cases apart.
    if (index < 0 || index >= std::ssize(list) || !list[index]->myProduct) return 0;
    const auto& products = app().products;
    const auto found = std::ranges::find(products, list[index]->myProduct->my_productid,
                                         [](const auto& creature) { return creature->myProduct->my_productid; });
    return found != products.end() ? static_cast<int>(found - products.begin()) : 0;
}

void ProductData::loadProductObject() {
    // Until the village's objects are ready, the creature is registered without a node.
    if (!app().villageObjectsReady || app().products.empty()) return;
    app().products.back()->loadProduct(static_cast<int>(app().products.size()) - 1);
}

void ProductData::loadProduct(int index) {
    productNode = hold(Product::create(index));
}

}  // namespace game
