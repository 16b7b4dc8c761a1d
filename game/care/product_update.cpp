/*
 * Runs what the player does on the creature detail panel: levelling up, evolving, selling and
 * stepping to a neighbouring creature. Level-ups and sales change the save inside saveTogether and
 * touch the screen only after it succeeds, while an evolution runs within its caller's commit and
 * is shown afterwards. The creature is picked once, in init, from the selected index, so showing
 * another one means closing this panel and opening a new one.
 */
#include "game/care/product_update.h"

#include <algorithm>

#include "game/app/tag_manager.h"
#include "game/body/one_time_animation.h"
#include "game/care/care_rules.h"
#include "game/care/creature_sheet.h"
#include "game/care/my_collection.h"
#include "game/care/product_evolve.h"
#include "game/data/resources.h"
#include "game/profile/resource_events_manager.h"
#include "game/ui/card_grid.h"
#include "game/ui/guide.h"
#include "game/village/game_hud.h"

namespace game {
namespace {

// Tags that tell alertViewCallBack which question was answered. kSkill has no branch there, so
// closing the skill text does nothing more.
enum Alert { kFoodShortage = 1, kCoinShortage = 2, kSkill = 3, kSale = 735 };

constexpr int kLevelUpEffect = 7557;
constexpr int kEvolutionEffect = 6302;
/// The tutorial has the player level a creature up until it is past this level.
constexpr int kTutorialLevel = 4;

struct OpenDetail {
    Weak<ProductUpdate> panel;
};

}  // namespace

ProductUpdate* ProductUpdate::create() {
    return build<ProductUpdate>();
}

ProductUpdate* ProductUpdate::sharedManager() {
    return GameApp::shared<OpenDetail>().panel.get();
}

// The order matters: loadAllproduct fills the list that the arrows are checked against,
// loadProductBody gives loadProductOtherInfo the position it builds around, and loadProductInfo
// comes last because it writes into the level label made before it.
bool ProductUpdate::init() {
    creature = selectedCreature();
    if (creature == nullptr || !initWithTouch()) return false;
    GameApp::shared<OpenDetail>().panel = this;
    playSound("product-update-open.mp3");
    loadBackground(kReplaceStoreProductUpdatePath + "CardLevelBack" + std::to_string(creature->productInfo.element) +
                   ".jpg");
    if (!isUpgradeStepOpen(kKeyProductUpdateGoalKey)) loadCrossButton();
    loadTopBar();
    loadAllproduct();
    loadProductBody();
    loadProductOtherInfo();
    loadScoreBar();
    loadProductInfo();
    return true;
}

void ProductUpdate::loadAllproduct() {
    browseList = ProductData::sortAllProductData(1);
    loadFighterInfo(kEveryElement);
}

void ProductUpdate::loadFighterInfo(int element) {
    filteredList = ofElement(browseList, element);
}

void ProductUpdate::removeFromParentAndCleanup(bool cleanup) {
    GameApp::shared<OpenDetail>().panel = {};
    MyCollection::refreshIfOpen();
    StorePanel::removeFromParentAndCleanup(cleanup);
}

void ProductUpdate::updateCallBack() {
    // Read before levelUp, which can itself complete the step; asked afterwards, the step could be
    // closed already and checkTutorial would not lead the player out.
    const bool stepOpen = isUpgradeStepOpen(kKeyProductUpdateGoalKey);
    if (Resources::checkResourceAvailable(creature->updatePrice, false)) {
        levelUp();
    } else {
        explainShortage();
    }
    if (stepOpen) checkTutorial();
}

bool ProductUpdate::passesTutorialLevel() const {
    return isUpgradeStepOpen(kKeyProductUpdateGoalKey) && creature->myFighter.fighter_level > kTutorialLevel;
}

void ProductUpdate::levelUp() {
    const bool raised = saveTogether([this] {
        // Logged ahead of raiseLevel, so the event carries the level being left and not the one
        // reached.
        ResourceEventsManager::getInstance().addEventForFood(
            "gaeFoodSpend", "ProductUpgrade", std::to_string(creature->myFighter.fighter_level),
            Resources::getAmountResource(creature->updatePrice, ResourceId::Food));
        if (!Resources::sharedManager().addResourceForBuy(creature->updatePrice)) return false;
        raiseLevel(*creature);
        // The tutorial's step is done with the level that it asked for, or a cut could leave it asking again.
        if (passesTutorialLevel()) completeUpgradeStep(kKeyProductUpdateGoalKey);
        return true;
    });
    if (!raised) return;
    updateProductInfo(true);

    const int level = creature->myProduct->my_level;
    // The body is rebuilt only when the new level equals one of the two age levels. If these were
    // 10 and 20, reaching 10 would rebuild it and 11 would keep it.
    if (level == TagManager::getAdultAgeLevelOf(creature->fighterInfo) ||
        level == TagManager::getLegendaryAgeLevelOf(creature->fighterInfo)) {
        loadProductBody();
    }
    playSound("product-update.mp3");
    playEffect(OneTimeAnimation::create(kLevelUpEffect, 1, true, kReplaceSkeletalAnimationOtherPath));
}

void ProductUpdate::explainShortage() {
    const auto amounts = amountsOfPrice(creature->updatePrice);
    if (!amounts) return;
    const auto [food, coins] = *amounts;
    // Food is asked about first: a player short of both sees only the food alert, and meets the
    // coin alert once the food suffices.
    if (!Resources::checkResourceAvailable(ResourceId::Food, food, false)) {
        AlertView::ask("Oops", "You don't have sufficient food to update this", {"Claim", "Buy"}, this, kFoodShortage);
    } else if (!Resources::checkResourceAvailable(ResourceId::Coins, coins, false)) {
        AlertView::ask("Oops", "You don't have sufficient coin to update this", {"Claim", "Buy"}, this, kCoinShortage);
    }
}

void ProductUpdate::checkTutorial() {
    // Also reached after a shortage, so a creature already past the level finishes the step
    // without a level-up: 5 goes on, 4 returns.
    if (creature->myFighter.fighter_level <= kTutorialLevel) return;
    completeUpgradeStep(kKeyProductUpdateGoalKey);
    removeTutorialHand(sheet->levelUpButton);
    ensureCrossButton();
    addTutorialHandBeside(crossButton.get());
}

void ProductUpdate::evolveCallBack() {
    add(ProductEvolve::create(), {.z = 10});
}

// The tier changes at once but the display waits, because the caller's commit can still fail and
// the effect would then celebrate an evolution that was not kept.
void ProductUpdate::evolve(const DBFighterEvolve& nextTier) {
    raiseTier(*creature, nextTier);
    afterCommit([this] { showEvolution(); });
}

void ProductUpdate::showEvolution() {
    updateProductInfo(false);
    playSound("product-update.mp3");
    playEffect(OneTimeAnimation::create(kEvolutionEffect, 1, true));
}

void ProductUpdate::sellButtonCallBack() {
    const std::string question = "Do you really want to sell this " + gameApp->creatureNoun + " for " +
                                 std::to_string(salePrice(*creature)) + " foods?";
    AlertView::ask("Sell It!", question, {"YES", "NO"}, this, kSale);
}

void ProductUpdate::sell() {
    // Worked out while the creature still exists; nothing below reads it once removeProductData
    // has run.
    const int food = salePrice(*creature);
    const bool sold = saveTogether([this, food] {
        return ProductData::removeProductData(gameApp->selectedProductIndex, false) &&
               Resources::sharedManager().addResource(ResourceId::Food, food);
    });
    if (!sold) return;
    removeFromParent();
    if (MyCollection* collection = MyCollection::sharedManager()) {
        collection->removeFromParent();
        openPanel(PanelId::Collection);
    }
}

void ProductUpdate::infoCallBack() {
    AlertView::ask("Skill", skillText(creature->productInfo.rarity), {"OK"}, this, kSkill);
}

void ProductUpdate::NextPrevCallBack(const Node* sender) {
    // A position in the filtered list, not the selected index; getProductDataIndex turns the
    // neighbour's position into that. From position 2 the next arrow asks for 3 and the previous
    // one for 1.
    const auto position = static_cast<int>(std::ranges::find(filteredList, creature) - filteredList.begin());
    const int step = sender->getTag() == kNextTag ? 1 : -1;
    gameApp->selectedProductIndex = ProductData::getProductDataIndex(position + step, filteredList);
    // Closing comes before opening: the cleanup empties the shared pointer, which a panel opened
    // earlier would already have filled with itself.
    removeFromParent();
    openPanel(PanelId::CreatureDetail);
}

void ProductUpdate::coinBuyCallBack(Node* /*sender*/) {
    openPanel(PanelId::CoinExchange);
}

void ProductUpdate::foodBuyCallBack(Node* /*sender*/) {
    openPanel(PanelId::FoodExchange);
}

void ProductUpdate::alertViewCallBack(int alertTag, int buttonIndex) {
    const bool firstButton = buttonIndex == 0;
    if (alertTag == kSale && firstButton) sell();
    // Past this line only the two shortage alerts remain, where index 0 is Claim and any other
    // index counts as Buy.
    if (alertTag != kFoodShortage && alertTag != kCoinShortage) return;
    if (firstButton) return leaveForCampaign();
    openPanel(alertTag == kFoodShortage ? PanelId::FoodExchange : PanelId::CoinExchange);
}

void ProductUpdate::leaveForCampaign() {
    closeWithCollection();
    openPanel(PanelId::CampaignHub);
}

void ProductUpdate::closeWithCollection() {
    if (ProductUpdate* detail = sharedManager()) detail->removeFromParent();
    if (MyCollection* collection = MyCollection::sharedManager()) collection->removeFromParent();
}

}  // namespace game
