/*
 * Runs the list of fusion candidates: the cards, the element tabs and the two arrows. Tabs replace
 * the list, while cards and arrows move currentIndex within it; all three end in actionCallBack,
 * which makes the candidate at that index the target. The table marks the card whose species
 * matches targetInfo, so it has to be reloaded whenever the target changes.
 */
#include "game/battle/elements.h"
#include "game/care/fusion_panel.h"
#include "game/ui/card_grid.h"

namespace game {
namespace {

constexpr int kCardsPerRow = 4;
constexpr int kPreviousTag = 0;
constexpr int kNextTag = 1;
constexpr float kSlideSeconds = 0.3F;

}  // namespace

void FusionPanel::loadNextPrevButton() {
    const auto addArrow = [this](int tag, float x) {
        return addButton(this, createButton(kReplaceStoreProductUpdatePath + "next_arrow.png"),
                         {.at = fromMiddle(x, -25), .scale = uiScale(), .z = kFrontZ, .tag = tag},
                         [this](Node* sender) { nextPrevCallBack(sender); });
    };
    nextButton = addArrow(kNextTag, -200);
    prevButton = addArrow(kPreviousTag, -500);
    // Both arrows use one picture, and this one is flipped to point the other way.
    prevButton->setScaleX(-uiScale());
    addSprite(this, kImagesFusionPath + "fusion-creation-slot-bg.png",
              {.at = fromMiddle(-310, -200), .scale = uiScale()});
}

void FusionPanel::loadTableView() {
    cardsPanel = addSprite(this, kImagesFusionPath + "fusion-all-cards-panel.png",
                           {.at = fromMiddle(200, -500), .scale = uiScale()});
    cardsPanel->runAction(act::moveTo(kSlideSeconds, fromMiddle(200, -35)));

    const Size frame = cardsPanel->getContentSize();
    // The table keeps 25 points free on either side of the panel: a frame 600 wide has its left
    // edge at -100, and the table starts at -75 with a width of 550.
    const float left = 200 - frame.width / 2 + 25;
    cardsTable =
        add(TableView::create(this, scaledSize(frame.width - 50, frame.height - 80), ScrollView::Direction::Vertical),
            {.at = fromMiddle(left, -600), .z = kFrontZ});
    // The table is not a child of the cards panel, so it needs a slide of its own, with the same
    // duration so that both arrive together.
    cardsTable->runAction(act::moveTo(kSlideSeconds, fromMiddle(left, -230)));
}

int FusionPanel::numberOfCells(TableView* /*table*/) {
    return rowsOfCards(candidates.size(), kCardsPerRow);
}

void FusionPanel::fillCell(TableView* /*table*/, Node* cell, int row) {
    cell->removeAllChildren();
    cell->setScale(uiScale());
    for (const auto [index, column] : cardsInRow(row, candidates.size(), kCardsPerRow)) {
        const auto& [info, number] = candidates[index];
        Node* card = loadProductInfo(info, true);
        // The step uses the unscaled width: a card 150 wide is drawn 120 wide every 148 points,
        // which leaves 28 between cards.
        cell->add(card, {.at = Vec2{column * (card->getContentSize().width - 2), 20}, .scale = 0.8F});
        addSprite(card,
                  kImagesFusionPath + "fusion-creation-slot-available-" + std::to_string(number.available) + ".png",
                  {.at = Vec2{middleOf(card).x, -10}});
        onCardPress(card, index, [this](Node* sender) { buttonCallBack(sender); });
        if (info.productid == targetInfo.productid) markCard(card);
    }
}

void FusionPanel::loadElementalButton() {
    const Size frame = cardsPanel->getContentSize();
    Menu* menu = cardsPanel->add(
        Menu::create(),
        {.at = Vec2{frame.width / 2, frame.height - 30}, .z = kFrontZ, .name = "panelMenu-ElementalButton"});
    // Tab 0 stands for all elements, so the loop includes its upper bound: six elements make seven
    // tabs.
    for (int element = 0; element <= Elements::numberofElement(); ++element) {
        Button* tab = menu->add(createButton(kImagesFusionPath + "fusion-creation-flag-box.png"), {.tag = element});
        tab->onPress([this](Node* sender) { elementalBtnCallBack(sender); });
        Sprite* flag =
            addSprite(tab, element == 0 ? kReplaceElementFlagPath + "element-flag-all.png" : elementFlag(element),
                      {.at = middleOf(tab)});
        flag->setScale(scaleForWidth(flag, 30));
    }
    menu->alignInRow(10);
}

void FusionPanel::reloadProductData(int element) {
    candidates = fusionCandidates(element);
    // With no candidate left, the target shown before stays and can still be fused.
    currentIndex = candidates.empty() ? -1 : 0;
    // Done here as well, because actionCallBack returns before touching the arrows when the list
    // is empty.
    nextPrevButtonVisible();
    actionCallBack();
    // Needed even after actionCallBack, which skips its own reload if the target has stayed the
    // same.
    cardsTable->reloadData();
}

void FusionPanel::elementalBtnCallBack(const Node* sender) {
    reloadProductData(sender->getTag());
}

void FusionPanel::buttonCallBack(const Node* sender) {
    playSound("click.mp3");
    currentIndex = sender->getTag();
    actionCallBack();
}

void FusionPanel::nextPrevCallBack(const Node* sender) {
    playSound("click.mp3");
    // The index is not clamped here; hiding the arrow at either end of the list keeps the step in
    // range.
    currentIndex += sender->getTag() == kNextTag ? 1 : -1;
    actionCallBack();
}

void FusionPanel::actionCallBack() {
    if (currentIndex < 0 || currentIndex >= std::ssize(candidates)) return;
    // The arrows come before the test for an unchanged target, since the same species can stand at
    // another index after a change of tab.
    nextPrevButtonVisible();
    if (candidates[currentIndex].info.productid == targetInfo.productid) return;
    targetInfo = candidates[currentIndex].info;
    loadSelectedFusionProduct();
    cardsTable->reloadData();
}

// With three candidates, index 0 shows next, 1 shows both and 2 shows previous; -1 shows neither.
// std::ssize is signed, so an empty list gives -1 and does not wrap round.
void FusionPanel::nextPrevButtonVisible() {
    prevButton->setVisible(currentIndex > 0);
    nextButton->setVisible(currentIndex >= 0 && currentIndex < std::ssize(candidates) - 1);
}

}  // namespace game
