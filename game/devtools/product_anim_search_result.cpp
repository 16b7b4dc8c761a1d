/*
 * Shows one species large, with the shared columns of sequence and age buttons beside it. The body
 * goes up through `addCurrentPageProducts` and comes down by its node name, so no pointer to it is
 * kept.
 */
#include "game/devtools/product_anim_search_result.h"

namespace game {

ProductAnimSearchResult* ProductAnimSearchResult::create(const DBProductInfo& found) {
    return build<ProductAnimSearchResult>(found);
}

bool ProductAnimSearchResult::init(const DBProductInfo& found) {
    if (!initWithTouch()) return false;
    // Copied, so the panel does not depend on the list of the panel that found the row.
    species = found;
    loadBackgroundColor(kDeepDim);
    loadSmallBackground(kReplaceStorePath + "bg-store-panel-small.png");
    loadCrossButton();
    loadTitle(std::to_string(species.productid), kTitleDrop);
    addCurrentPageProducts();
    addAnimSeqMenu({320, 100});
    addProductAgeMenu({-320, 50});
    return true;
}

void ProductAnimSearchResult::addCurrentPageProducts() {
    add(getProductAnimNode(species.productid, species.name),
        {.at = panelSize.center() + scaled(0, -200), .scale = 1.5F * uiScale(), .z = 5});
}

void ProductAnimSearchResult::removeAddedProducts() {
    removeChildByName("productNode");
}

}  // namespace game
