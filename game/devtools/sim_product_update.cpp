/*
 * Offers the player's creatures in a drop-down list and opens the detail panel for the chosen one.
 * The button and the Update command lie on the panel, while the table of creatures waits outside
 * the window until it is called in. A choice travels from the cell's tag through `buttonClicked`
 * to `select`, which stores the index, names it on the button and moves the table away. The
 * indices refer to the app's live list, which can shrink, so they are checked again before use.
 */
#include "game/devtools/sim_product_update.h"

#include "game/data/product_data.h"
#include "game/ui/scrollable_button.h"
#include "game/village/game_hud.h"

namespace game {
namespace {

std::string cellPicture() {
    return kReplaceSimulationPath + "bg-product-cell.png";
}

bool isCreature(int index) {
    return index >= 0 && index < std::ssize(app().products);
}

// Also covers an index with no creature behind it, so the button has a text even when the list is
// empty.
std::string nameOf(int index) {
    return isCreature(index) ? app().products[index]->myProduct->my_name : "No " + app().creatureNoun;
}

}  // namespace

SimProductUpdate* SimProductUpdate::create() {
    return build<SimProductUpdate>();
}

bool SimProductUpdate::init() {
    if (!initWithTouch()) return false;
    loadBackground();
    loadCrossButton();
    loadTitle("Product Update Simulation");
    loadProductData();
    loadupdateButton();
    return true;
}

void SimProductUpdate::loadProductData() {
    Button* dropDown = createButton(cellPicture());
    addButton(this, dropDown, {.at = panelSize.center() + Vec2{0, middleOf(dropDown).y + 120 * uiScale()}, .z = 1},
              [this](Node*) { dropDownMenuCallBack(); });
    nameLabel = dropDown->add(createLabel("", 20)->box(dropDown->getContentSize()), {.at = middleOf(dropDown)});
    tableView = add(TableView::create(this, scaledSize(200, 300), TableView::Direction::Vertical), {.z = 15});
    // Comes last, since `select` writes to the label and moves the table, and both must exist.
    select(0);
}

void SimProductUpdate::dropDownMenuCallBack() {
    setTableViewVisiable(true);
}

void SimProductUpdate::setTableViewVisiable(bool visible) {
    // Hidden, its buttons would still take presses, so it is moved out of the window instead.
    const Vec2 shown = panelSize.center() + scaled(-100, -120);
    // Only x changes: hidden, the table stands at twice the panel's width, beyond the right edge.
    tableView->setPosition({visible ? shown.x : 2 * panelSize.width, shown.y});
}

void SimProductUpdate::buttonClicked(Node* sender) {
    if (confirmIndex(sender->getTag())) select(sender->getTag());
}

void SimProductUpdate::select(int index) {
    // With no creatures, `select(0)` stores -1, and the label says that there is none.
    selectedIndex = isCreature(index) ? index : -1;
    nameLabel->setText(nameOf(index));
    setTableViewVisiable(false);
}

// On false the table has been reloaded and the first creature selected, so the caller must drop
// what it was about to do with the old index.
bool SimProductUpdate::confirmIndex(int index) {
    if (isCreature(index)) return true;
    tableView->reloadData();
    select(0);
    return false;
}

void SimProductUpdate::loadupdateButton() {
    addButton(this, createButtonWithTitle(kReplaceSimulationPath + "btn-fight-button.png", "Update", 16 * uiScale()),
              {.at = Vec2{panelSize.width / 2, 100 * uiScale()}, .z = 1}, [this](Node*) { updateCallBack(); });
}

void SimProductUpdate::updateCallBack() {
    if (!confirmIndex(selectedIndex)) return;
    // The detail panel is opened without arguments, so the choice is left in the app beforehand.
    gameApp->selectedProductIndex = selectedIndex;
    openPanel(PanelId::CreatureDetail);
}

int SimProductUpdate::numberOfCells(TableView* /*table*/) {
    return static_cast<int>(gameApp->products.size());
}

Size SimProductUpdate::cellSize(TableView* /*table*/) {
    return scaledSize(150, 60);
}

void SimProductUpdate::fillCell(TableView* /*table*/, Node* cell, int index) {
    // A cell can come back with the content of an earlier row, so it is emptied before it is
    // filled.
    cell->removeAllChildren();
    cell->setScale(uiScale());
    ScrollableButton* entry = ScrollableButton::create(cellPicture());
    cell->add(entry->setCallback([this](Node* sender) { buttonClicked(sender); }),
              {.at = middleOf(entry), .tag = index});
    // The name is laid over the button as its sibling, not as its child.
    cell->add(createLabel(nameOf(index), 20)->box(entry->getContentSize()), {.at = middleOf(entry)});
}

}  // namespace game
