/*
 * Builds a picker for one entry of a fusion recipe and hands the choice back to the fusion panel.
 * The entry's id, element and star decide which creatures are offered; the table draws them as
 * cards, and a tap toggles a creature in selectedCreatures and redraws the marks. The parent
 * learns of the choice when Select is pressed, not at each tap. updateSelectedData looks for the
 * FusionPanel as its parent, so it must be called after the picker has been added there.
 */
#include "game/care/creation_slot.h"

#include <algorithm>

#include "game/care/fusion_panel.h"
#include "game/ui/card_grid.h"

namespace game {
namespace {

constexpr int kCardsPerRow = 5;
constexpr float kCardScale = 0.8F;

}  // namespace

CreationSlot* CreationSlot::create(const FusionCreationInfo& entry, int index) {
    return build<CreationSlot>(entry, index);
}

bool CreationSlot::init(const FusionCreationInfo& entry, int index) {
    if (!initWithTouch()) return false;
    loadBackgroundColor(kDeepDim);
    loadTopBar(kReplaceStorePath + "bg-store-panel-small-top.png");
    loadSmallBackground(kReplaceStoreProductUpdatePath + "bg-product-evolve-info.png");
    loadCrossButton();
    // Half the difference in height puts the button's top edge level with the background's: 600
    // against 60 gives 270, and half the button adds the last 30.
    const float aboveMiddle = (background->getScaledSize().height - crossButton->getScaledSize().height) / 2;
    crossButton->getParent()->setPosition(panelSize.center() + Vec2{0, aboveMiddle});
    // The close button stands where a title usually does.
    loadTitle("Creation");
    titleLabel->setPosition(topBar->getPosition());

    entryInfo = entry;
    slotIndex = index;
    // The creatures are fetched first, because loadTableView looks at the list to decide whether
    // to show the notice for an empty one.
    reloadProductData();
    loadTableView();
    loadSelectButton();
    return true;
}

// A zero field sets no limit, and an id outranks the other two: id 0 with element 3 and star 5
// asks for both traits, while id 12 ignores them.
void CreationSlot::reloadProductData() {
    const int element = entryInfo.element;
    const int star = entryInfo.star;
    if (entryInfo.productId != 0) {
        offeredCreatures = ProductData::allActiveProductDataForProductId(entryInfo.productId);
    } else if (element != 0 && star != 0) {
        offeredCreatures = ProductData::allActiveProductData(element, star);
    } else if (element != 0) {
        offeredCreatures = ProductData::allActiveProductDataForElemental(element);
    } else if (star != 0) {
        offeredCreatures = ProductData::allActiveProductDataForStar(star);
    } else {
        offeredCreatures = ProductData::allActiveProductData();
    }
}

bool CreationSlot::isInSelectedProductData(const ProductData* creature) const {
    return std::ranges::count(selectedCreatures, creature) > 0;
}

void CreationSlot::updateSelectedData() {
    const auto* fusion = dynamic_cast<FusionPanel*>(getParent());
    if (fusion == nullptr) return;
    selectedCreatures = fusion->getCreationData(slotIndex);
    tableView->reloadData();
}

void CreationSlot::loadTableView() {
    const Size frame = background->getContentSize();
    tableView =
        add(TableView::create(this, scaledSize(frame.width - 50, frame.height - 130), ScrollView::Direction::Vertical),
            {.at = background->getBounds().origin() + scaled(25, 40), .z = 10});
    if (offeredCreatures.empty()) {
        add(createLabel(missingIngredientText(), 30 * uiScale()), {.at = panelSize.center(), .z = 20, .color = kWhite});
    }
}

int CreationSlot::numberOfCells(TableView* /*table*/) {
    return rowsOfCards(offeredCreatures.size(), kCardsPerRow);
}

void CreationSlot::fillCell(TableView* /*table*/, Node* cell, int row) {
    cell->removeAllChildren();
    for (const auto [index, column] : cardsInRow(row, offeredCreatures.size(), kCardsPerRow)) {
        Node* card = loadProductInfo(*offeredCreatures[index], false);
        const float pitch = kCardScale * card->getContentSize().width + 10 * uiScale();
        cell->add(card, {.at = Vec2{column * pitch, 0}, .scale = kCardScale});
        onCardPress(card, index, [this](Node* sender) { buttonCallBack(sender); });
        if (isInSelectedProductData(offeredCreatures[index])) markCard(card);
    }
}

// The card's tag is its index in offeredCreatures. With a count of 2 and two creatures chosen, a
// tap on a third changes nothing, while a tap on a chosen one frees its place.
void CreationSlot::buttonCallBack(const Node* sender) {
    playSound("click.mp3");
    if (std::ssize(selectedCreatures) > entryInfo.count) return;
    ProductData* creature = offeredCreatures.at(sender->getTag());
    if (isInSelectedProductData(creature)) {
        std::erase(selectedCreatures, creature);
    } else if (std::ssize(selectedCreatures) < entryInfo.count) {
        selectedCreatures.push_back(creature);
    }
    tableView->reloadData();
}

void CreationSlot::loadSelectButton() {
    addButton(background.get(), createButtonWithTitle(kReplaceButtonPath + "btn-rect-green.png", "Select", 28),
              {.at = Vec2{middleOf(background.get()).x, 20}, .z = 10}, [this](Node*) { selectBtnCallBack(); });
}

void CreationSlot::selectBtnCallBack() {
    if (auto* fusion = dynamic_cast<FusionPanel*>(getParent())) {
        fusion->updateCreationData(selectedCreatures, slotIndex);
        fusion->updateCreationSlot(slotIndex);
    }
    // Removal comes last, since the hand-over above needs the parent and the picker may not
    // outlive this call.
    removeFromParent();
}

}  // namespace game
