/*
 * Shows the player's creatures as a sliding grid of cards and opens the detail or fusion panel
 * from it. loadAllData sorts the creatures and narrows them to shownList, which the table's row
 * count, the cards and the taps all index. The panel registers itself while it is open, so that
 * refreshIfOpen can reach it from elsewhere. An open tutorial step limits the taps to the first
 * card and holds back the cross button until that card is tapped.
 */
#include "game/care/my_collection.h"

#include "engine/io/settings.h"
#include "game/care/care_rules.h"
#include "game/events/show_goal.h"
#include "game/ui/card_grid.h"
#include "game/ui/guide.h"
#include "game/village/game_hud.h"

namespace game {
namespace {

constexpr int kCardsInRow = 6;
constexpr float kCardGap = 2;
constexpr float kSlideSeconds = 0.3F;
/// The creature fills most of its card, clear of its flag, level and stars: 125 of the card's 153 points at a scale of
/// 1.125.
constexpr float kCreatureShare = 125.0F / 153;
/// The Fusion button's width, and a gap.
constexpr float kFusionButtonRoom = 92;

// Refers to the panel weakly, so this shared record does not keep a closed collection alive.
struct OpenCollection {
    Weak<MyCollection> panel;
};

// Asked anew at each use and not stored, because buttonCallBack completes the step while the panel
// is open.
bool isTutorialStep() {
    return isUpgradeStepOpen(kKeyMyCollectionGoalKey);
}

}  // namespace

MyCollection* MyCollection::create() {
    return build<MyCollection>();
}

MyCollection* MyCollection::sharedManager() {
    return GameApp::shared<OpenCollection>().panel.get();
}

void MyCollection::refreshIfOpen() {
    if (MyCollection* open = sharedManager()) open->updateFighterInfo();
}

bool MyCollection::init() {
    if (!initWithTouch()) return false;
    // Set once the base is ready, so a failed start leaves no panel registered.
    GameApp::shared<OpenCollection>().panel = this;
    loadBackground(kReplaceStoreProductInfoPath + "bg-my-collection.png");
    loadTopBar();
    // Has to come before the cross button, which depends on shownList being empty or not, and
    // before the table, which asks for its rows.
    loadAllData();
    // The tutorial wants a card tapped first, unless the player has sold every creature.
    if (!isTutorialStep() || shownList.empty()) loadCrossButton();
    loadTitle("My Collection", kTitleDrop);
    loadTableView();
    loadFusionButton();
    return true;
}

void MyCollection::loadAllData() {
    sortedList = ProductData::sortAllProductData(1);
    loadFighterInfo(kEveryElement);
}

void MyCollection::loadFighterInfo(int element) {
    shownList = ofElement(sortedList, element);
}

// New lists and the reload belong together: cells built from the old list carry indices that may
// now mean another creature.
void MyCollection::updateFighterInfo() {
    loadAllData();
    tableView->reloadData();
}

void MyCollection::loadTableView() {
    Sprite* holder = addSprite(this, kReplaceStoreProductInfoPath + "all-cards-holder.png",
                               {.at = panelSize.center() + scaled(0, -500), .scale = uiScale()});
    holder->runAction(act::moveTo(kSlideSeconds, panelSize.center() + scaled(0, -16)));

    // Taken before keepToRoom changes the frame, so the table's size and place do not follow the
    // narrower frame.
    const Size size = holder->getScaledSize();
    // The Fusion button stands at the window's left edge, and the frame keeps clear of it; the cards stay put.
    keepToRoom(holder, layoutWidth() - 2 * kFusionButtonRoom);
    const Vec2 left = panelSize.center() - Vec2{size.width / 2, 0};
    tableView = add(TableView::create(this, {size.width, size.height - 80 * uiScale()}, TableView::Direction::Vertical),
                    {.at = left + scaled(65, -600), .z = 15});
    // Starts 400 scaled points lower and arrives together with the frame, as both take
    // kSlideSeconds.
    tableView->runAction(act::moveTo(kSlideSeconds, left + scaled(65, -200)));
}

int MyCollection::numberOfCells(TableView* /*table*/) {
    return rowsOfCards(shownList.size(), kCardsInRow);
}

Size MyCollection::cellSize(TableView* /*table*/) {
    return scaledSize(170, 140);
}

void MyCollection::fillCell(TableView* /*table*/, Node* cell, int index) {
    // The table can hand over a cell that still holds another row's cards.
    cell->removeAllChildren();
    for (const GridPlace place : cardsInRow(index, shownList.size(), kCardsInRow)) {
        Node* card = createCard(place.index);
        // The step uses the card's unscaled width while the card is drawn at 0.8, so the gap on
        // screen is wider than kCardGap.
        const float x = place.column * (card->getContentSize().width + kCardGap);
        cell->add(card, {.at = Vec2{x, 0}, .scale = 0.8F});
    }
}

Node* MyCollection::createCard(int index) {
    Node* card = loadProductInfo(*shownList[index], false);
    onCardPress(card, index, [this](Node* sender) { buttonCallBack(sender); });
    setCreatureShare(card, kCreatureShare);
    // The hand has to point at the card with index 0, the one whose tap buttonCallBack accepts
    // during the tutorial.
    if (index == 0 && isTutorialStep()) {
        addTutorialHand(card, middleOf(card) + scaled(60, 0));
        // The hand reaches over the next card.
        card->setZ(1);
    }
    return card;
}

void MyCollection::buttonCallBack(const Node* sender) {
    playSound("my-dragons-tap.mp3");
    // Read before the step is completed below, after which the question would have another answer.
    const bool guided = isTutorialStep();
    if (guided && sender->getTag() != 0) return;
    // Turns the card's place in shownList into the creature's own index, and does so before the
    // detail panel opens and needs the selection.
    gameApp->selectedProductIndex = ProductData::getProductDataIndex(sender->getTag(), shownList);
    openPanel(PanelId::CreatureDetail);
    if (!guided) return;
    completeUpgradeStep(kKeyMyCollectionGoalKey);
    // Makes up for the button that init left out. It has to exist before the hand is placed beside
    // it.
    loadCrossButton();
    addTutorialHandBeside(crossButton.get());
}

void MyCollection::loadFusionButton() {
    playSound("fusion-btn.mp3");
    Button* button = createButton(kReplaceStoreProductInfoPath + "fusion-button.png");
    // Half the button's scaled width as its x puts its left side on the window's edge.
    addButton(this, button,
              {.at = Vec2{middleOf(button).x * uiScale(), panelSize.height / 2}, .scale = uiScale(), .z = 10},
              fusionButtonCallBack);
}

void MyCollection::fusionButtonCallBack(Node* /*sender*/) {
    playSound("click.mp3");
    openPanel(PanelId::Fusion);
}

void MyCollection::removeFromParentAndCleanup(bool cleanup) {
    // Cleared before the base class takes the panel down, so a refresh during the removal finds no
    // open collection.
    GameApp::shared<OpenCollection>().panel = {};
    StorePanel::removeFromParentAndCleanup(cleanup);
    if (settings().getInt(kKeyGoalNo) == kUpgradeGoal) {
        // Added to the HUD, because this panel is on its way out and could not carry the message.
        hud()->add(ShowGoal::create(kUpgradeGoal), {.z = GameHud::kMessageZ});
    }
}

}  // namespace game
