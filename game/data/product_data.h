#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "game/data/rows/db_fighter_evolve.h"
#include "game/data/rows/db_fighter_info.h"
#include "game/data/rows/db_fighter_update.h"
#include "game/data/rows/db_my_fighter.h"
#include "game/data/rows/db_my_product.h"
#include "game/data/rows/db_product_info.h"

namespace game {

class Product;
struct ProductData;

/// Creatures picked from `GameApp::products`, which keeps owning them.
using ProductList = std::vector<ProductData*>;

/// One creature (owned, egg or opponent): its saved rows joined with its species. The static functions are the
/// registry behind `GameApp::products` and `GameApp::eggs`.
struct ProductData {
    /// An owned creature by `my_productid`, or else an opponent by `my_fighterid`.
    static ProductData create(int id, bool own);
    /// A species that has no saved row, with its level-1 stats: the Heroic Track's opponent.
    static ProductData createFromCatalogue(int productId);

    static void reloadProductData();
    static void addProductData(int myProductId);
    /// Saves and registers a new creature, or an egg in the village's selected nursery. Null when nothing was saved.
    static ProductData* createProductInDatabase(int productId, bool egg);
    /// Empty when the catalogue does not have the species.
    static std::optional<ProductData> createOpponentFighterInDatabase(int productId, int level, int battleId);
    /// Deletes an entry of `GameApp::eggs` or `GameApp::products`; false when it stays. Close what shows it first.
    static bool removeProductData(int index, bool egg);

    static ProductList allActiveProductData();
    static ProductList allActiveProductData(int element, int star);
    static ProductList allActiveProductDataForElemental(int element);
    static ProductList allActiveProductDataForStar(int star);
    static ProductList allActiveProductDataForProductId(int productId);
    /// Mode 1: highest level first, equals in their usual order. Any other mode: newest first.
    static ProductList sortAllProductData(int mode = 1);
    /// The members of a team in the order of `GameApp::products`, not of their slots.
    static ProductList getFighterList(TeamId team);
    static std::vector<ProductData> getOpponentFighterList();
    /// Where `list[index]` stands in `GameApp::products`; 0 when it does not.
    static int getProductDataIndex(int index, const ProductList& list);

    /// Gives the newest creature its map node, while the village builds map objects.
    static void loadProductObject();
    void loadProduct(int index);

    /// Call after the tier has changed.
    void setUpdateInfo();
    /// Call after the level has changed.
    void setFighterUpdatePrice();

    DBMyFighter myFighter;
    /// Empty for an opponent.
    std::optional<DBMyProduct> myProduct;
    DBFighterInfo fighterInfo;
    DBProductInfo productInfo;
    /// The rows of an owned creature's tier and class.
    std::optional<DBFighterUpdate> fighterUpdate;
    std::optional<DBFighterEvolve> fighterEvolve;
    /// Held rather than weak, because it has no parent until a habitat takes it in.
    Held<Product> productNode;
    std::string updatePrice;
};

}  // namespace game
