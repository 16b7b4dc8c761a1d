#pragma once

#include <vector>

#include "engine/widgets/text_field.h"
#include "game/data/rows/db_product_info.h"
#include "game/devtools/animation_viewer.h"

namespace game {

/// The animation viewer of developer mode: every species, six to a page, and a search by id.
class ProductAnimTest : public AnimationViewer {
public:
    static ProductAnimTest* create();

    bool init();

private:
    void loadAllProductInfo();
    [[nodiscard]] int getTotalNeedPages() const;
    void loadCurrentPageProductInfo();
    void addCurrentPageProducts() override;
    void removeAddedProducts() override;
    void productButtonCallBack(Node* sender);

    void addPageNoLabel();
    void setPageNoLabel();
    void addNextPrevButton();
    void setNextPrevBtnVisibility();
    void nextPrevBtnCallBack(Node* sender);

    void addSearchField();
    void textFieldEvent(TextField* field, TextField::Event event);
    /// The species whose id reads exactly like that, or null.
    [[nodiscard]] const DBProductInfo* isProductIdValid(std::string_view text) const;

    int page = 1;
    Label* pageLabel = nullptr;
    Button* nextButton = nullptr;
    Button* previousButton = nullptr;
    std::vector<DBProductInfo> allProducts;
    std::vector<int> pageProducts;
    std::vector<Node*> addedMenus;
};

}  // namespace game
