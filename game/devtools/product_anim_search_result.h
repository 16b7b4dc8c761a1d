#pragma once

#include "game/data/rows/db_product_info.h"
#include "game/devtools/animation_viewer.h"

namespace game {

/// One species from the animation viewer's search, shown large.
class ProductAnimSearchResult : public AnimationViewer {
public:
    static ProductAnimSearchResult* create(const DBProductInfo& found);

    bool init(const DBProductInfo& found);

private:
    void addCurrentPageProducts() override;
    void removeAddedProducts() override;

    DBProductInfo species;
};

}  // namespace game
