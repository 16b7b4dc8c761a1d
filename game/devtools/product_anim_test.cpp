/*
 * Pages through the whole species catalogue, six animated bodies at a time, and finds one species
 * by its id. The full list is loaded once; `page` picks the slice of ids that goes into
 * `pageProducts`, and each button's tag is an index into that slice. A press on a button ages its
 * body, an arrow changes `page` and rebuilds the buttons, and a search that succeeds opens a
 * separate panel above.
 */
#include "game/devtools/product_anim_test.h"

#include <algorithm>

#include "game/devtools/product_anim_search_result.h"
#include "game/ui/alert_view.h"
#include "game/village/game_hud.h"

namespace game {
namespace {

constexpr int kColumns = 3;
constexpr int kPerPage = 2 * kColumns;
constexpr int kNextTag = 1;
constexpr int kPreviousTag = 2;
constexpr int kUnknownIdAlert = 1;

// Disabled as well as hidden, so that an arrow with no page behind it can be neither seen nor
// pressed.
void offer(Button* button, bool offered) {
    button->setEnabled(offered);
    button->setVisible(offered);
}

}  // namespace

ProductAnimTest* ProductAnimTest::create() {
    return build<ProductAnimTest>();
}

bool ProductAnimTest::init() {
    if (!initWithTouch()) return false;
    loadBackground(kReplaceStorePath + "bg-store-panel-large-sim.png");
    loadCrossButton();
    loadTitle("All Products");
    // Comes first, because the buttons, the page label and the arrows all depend on the size of
    // this list.
    loadAllProductInfo();
    addCurrentPageProducts();
    addPageNoLabel();
    addNextPrevButton();
    addAnimSeqMenu({520, 150});
    addProductAgeMenu({-520, 50});
    addSearchField();
    return true;
}

void ProductAnimTest::loadAllProductInfo() {
    allProducts = DBProductInfo::getAllProductInfo();
}

// Rounds up: 13 species need (13 + 5) / 6 = 3 pages. An empty list gives 0, which leaves both
// arrows hidden.
int ProductAnimTest::getTotalNeedPages() const {
    return (static_cast<int>(allProducts.size()) + kPerPage - 1) / kPerPage;
}

void ProductAnimTest::loadCurrentPageProductInfo() {
    pageProducts.clear();
    // The last page may be short: page 3 of 13 species starts at index 12 and ends at min(18, 13)
    // = 13, so it holds one.
    const int end = std::min(page * kPerPage, static_cast<int>(allProducts.size()));
    for (int i = (page - 1) * kPerPage; i < end; ++i) pageProducts.push_back(allProducts[i].productid);
}

void ProductAnimTest::addCurrentPageProducts() {
    loadCurrentPageProductInfo();
    for (int i = 0; i < std::ssize(pageProducts); ++i) {
        // The column i % 3 - 1 runs from -1 to 1, so index 4 stands in the middle of the lower
        // row, at (0, -200).
        const Vec2 offset = scaled(static_cast<float>(i % kColumns - 1) * 340, i < kColumns ? 100 : -200);
        Button* frame =
            addButton(this, createButton(kReplaceStorePath + "btn-test-anim-product.png"),
                      {.at = panelSize.center() + offset, .scale = uiScale(), .name = "productBtn", .tag = i},
                      [this](Node* sender) { productButtonCallBack(sender); });
        // The body hangs on the button itself, which is how `productButtonCallBack` finds it from
        // the sender.
        frame->add(getProductAnimNode(pageProducts[i], std::to_string(pageProducts[i])),
                   {.at = Vec2{middleOf(frame).x, 0}});
        frame->getParent()->setName("productMenu");
        // The button's parent is kept, so that removing it later takes the button and the body
        // along.
        addedMenus.push_back(frame->getParent());
    }
}

void ProductAnimTest::removeAddedProducts() {
    // The list is emptied before the removal, so it holds no pointers to menus that are gone.
    for (Node* menu : std::exchange(addedMenus, {})) menu->removeFromParent();
}

void ProductAnimTest::productButtonCallBack(Node* sender) {
    // The tag fits because buttons and `pageProducts` are renewed together in
    // `addCurrentPageProducts`.
    showNextAge(sender->getChildByName("productNode"), pageProducts[sender->getTag()]);
}

void ProductAnimTest::addPageNoLabel() {
    pageLabel = add(createHeadline("", 30 * uiScale(), 2), {.at = panelSize.center() + scaled(500, 230), .z = 2});
    setPageNoLabel();
}

void ProductAnimTest::setPageNoLabel() {
    pageLabel->setText(std::to_string(page) + " / " + std::to_string(getTotalNeedPages()));
}

void ProductAnimTest::addNextPrevButton() {
    // `side` is 1 for the right and -1 for the left; it mirrors both the place and the rotation of
    // the same picture.
    const auto addArrow = [this](int tag, float side) {
        return addButton(this, createButton(kReplaceStorePath + "btn-down.png"),
                         {.at = panelSize.center() + scaled(side * 500, -250),
                          .scale = uiScale(),
                          .z = 2,
                          .tag = tag,
                          .rotation = side * -90},
                         [this](Node* sender) { nextPrevBtnCallBack(sender); });
    };
    nextButton = addArrow(kNextTag, 1);
    previousButton = addArrow(kPreviousTag, -1);
    setNextPrevBtnVisibility();
}

void ProductAnimTest::setNextPrevBtnVisibility() {
    offer(nextButton, page < getTotalNeedPages());
    offer(previousButton, page > 1);
}

void ProductAnimTest::nextPrevBtnCallBack(Node* sender) {
    // `page` stays within its range because `setNextPrevBtnVisibility` disables the arrow that
    // would lead out of it. It must change before the calls below, which all read it.
    page += sender->getTag() == kNextTag ? 1 : -1;
    setPageNoLabel();
    setNextPrevBtnVisibility();
    showAfresh();
}

void ProductAnimTest::addSearchField() {
    Sprite* box = addSprite(this, kReplaceStorePath + "upgrade-progress-bar-back.png",
                            {.at = panelSize.center() + scaled(420, 285), .scale = 1.2F * uiScale(), .z = 2});
    TextField* field = box->add(TextField::create("Product ID", kFontFile, 25), {.at = middleOf(box)});
    field->setFieldSize(box->getContentSize() * 0.9F);
    field->onEvent([this](TextField* sender, TextField::Event event) { textFieldEvent(sender, event); });
}

void ProductAnimTest::textFieldEvent(TextField* field, TextField::Event event) {
    // The search runs once, when the keyboard goes away, and not at each typed letter.
    if (event != TextField::Event::LostKeyboard) return;
    if (const DBProductInfo* species = isProductIdValid(field->getText())) {
        hud()->add(ProductAnimSearchResult::create(*species), {.z = GameHud::kPopupZ});
    } else {
        AlertView::ask("Oops", "You have to enter a valid product Id", {"Ok"}, nullptr, kUnknownIdAlert);
    }
    field->setText("");
}

const DBProductInfo* ProductAnimTest::isProductIdValid(std::string_view text) const {
    // Ids are compared as text, so letters or an empty field simply find nothing, and "07" does
    // not find 7. The pointer returned leads into `allProducts` and holds only while that list is
    // unchanged.
    const auto found = std::ranges::find_if(
        allProducts, [text](const DBProductInfo& species) { return std::to_string(species.productid) == text; });
    return found != allProducts.end() ? &*found : nullptr;
}

}  // namespace game
