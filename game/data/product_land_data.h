#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/handle.h"
#include "game/data/rows/db_my_products_land.h"
#include "game/data/rows/db_products_land_info.h"

namespace game {

class ProductLand;

/// A placed habitat joined with its type. The static functions are the registry behind `GameApp::productLands`.
struct ProductLandData {
    static ProductLandData create(int myProductLandId);

    static void reloadProductLandData();
    static void addProductLandData(int myProductLandId);
    /// False when nothing was saved.
    static bool createProductLandInDatabase(int productsLandId, Vec2 tile);
    /// Moves a creature of `GameApp::products` in. Whether the habitat may take it is for the caller to ask. False when
    /// it could not be saved.
    static bool addProductInProductLand(int productIndex, int landIndex);

    /// Gives the newest habitat its map node, while the village builds map objects.
    static void loadProductLandObject();
    void loadProductLand(int index);

    DBProductsLandInfo productsLandInfo;
    DBMyProductsLand myProductsLand;
    Weak<ProductLand> productLandNode;
};

}  // namespace game
