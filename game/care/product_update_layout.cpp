/*
 * Builds the detail panel's visible parts and keeps them in step with the creature. The body is
 * the anchor: pedestal, level label, stars and effects are all placed relative to its position, so
 * it has to exist before them. The sheet's buttons are bound here to the panel's callbacks, and
 * updateProductInfo is the one place that rewrites the level text and the sheet, both on opening
 * and after each change.
 */
#include "game/body/product_body.h"
#include "game/care/care_rules.h"
#include "game/care/care_widgets.h"
#include "game/care/creature_sheet.h"
#include "game/care/product_update.h"
#include "game/ui/guide.h"
#include "game/village/objects.h"

namespace game {
namespace {

constexpr int kIdleSequence = 1;

}  // namespace

// Runs again when a level-up brings a new age, so the old body is removed first. The new one takes
// the same position, which keeps the pedestal and label aligned with it.
void ProductUpdate::loadProductBody() {
    if (body != nullptr) body->removeFromParent();
    body = add(ProductBody::create(creature->productInfo.productid, Objects::productAgeLevel(), false),
               {.at = panelSize.center() + scaled(-300, -180), .z = 1});
    // The negative x scale mirrors the body horizontally; its size is the same on both axes.
    body->setScale(-1.5F * uiScale(), 1.5F * uiScale());
    body->startNewAnimation(kIdleSequence);
}

void ProductUpdate::loadProductOtherInfo() {
    const std::string pedestal = "pedestal-" + std::to_string(creature->productInfo.element) + ".png";
    addSprite(this, kReplaceStoreProductUpdatePath + pedestal, {.at = body->getPosition(), .scale = uiScale()});
    levelLabel = add(createWhiteLabel("", 25)->outline(kBlack, 2)->align(Align::Right),
                     {.at = body->getPosition() + scaled(0, 380), .z = 10});
    add(loadProductStar(creature->productInfo, 35 * uiScale()),
        {.at = body->getPosition() + scaled(0, -70), .anchor = kAnchorCenter});

    if (isUpgradeStepOpen(kKeyProductUpdateGoalKey)) return;
    // The ends of the list get no arrow pointing outwards, so NextPrevCallBack never steps outside
    // it. With a single creature both tests fail and no arrow appears.
    if (creature != filteredList.back()) loadArrow(kNextTag, -100);
    if (creature != filteredList.front()) loadArrow(kPreviousTag, -500);
}

void ProductUpdate::loadArrow(int tag, float x) {
    Button* arrow = addButton(this, createButton(kReplaceStoreProductUpdatePath + "next_arrow.png"),
                              {.at = panelSize.center() + scaled(x, -90), .z = 1, .tag = tag},
                              [this](Node* sender) { NextPrevCallBack(sender); });
    // One picture serves both directions: the previous arrow is the next arrow mirrored. The tag
    // is what NextPrevCallBack reads to choose the direction.
    arrow->setScale(tag == kNextTag ? uiScale() : -uiScale(), uiScale());
    arrow->runAction(act::loop({act::delay(1), act::jumpBy(1, {}, 10, 1)}));
    arrow->runAction(act::loop({act::delay(1), act::tintTo(0.5F, {200, 155, 0}), act::tintTo(0.5F, kWhite)}));
}

void ProductUpdate::loadScoreBar() {
    const Vec2 at = Vec2{panelSize.width / 2, panelSize.height} + scaled(250, -40);
    const Node* coins = add(loadResourceScorBar(ResourceId::Coins), {.at = at, .z = 1});
    const Node* food = add(loadResourceScorBar(ResourceId::Food),
                           {.at = at + Vec2{coins->getContentSize().width + 5 * uiScale(), 0}, .z = 1});
    buttonOfResourceBar(coins)->onPress(coinBuyCallBack)->setTag(toInt(ResourceId::Coins));
    buttonOfResourceBar(food)->onPress(foodBuyCallBack)->setTag(toInt(ResourceId::Food));
}

void ProductUpdate::loadProductInfo() {
    sheet = add(CreatureSheet::create(*creature), {.at = panelSize.center() + scaled(0, 400)});
    // The sheet starts 400 units above the centre, drops to 20 below it in 0.3 seconds and then
    // bounces twice, the second time half as high.
    sheet->runAction(act::sequence({act::moveTo(0.3F, panelSize.center() + scaled(0, -20)),
                                    act::jumpBy(0.3F, {}, 20, 1), act::jumpBy(0.2F, {}, 10, 1)}));
    sheet->levelUpButton->onPress([this](Node*) { updateCallBack(); });
    sheet->evolveButton->onPress([this](Node*) { evolveCallBack(); });
    sheet->infoButton->onPress([this](Node*) { infoCallBack(); });
    sheet->sellButton->onPress([this](Node*) { sellButtonCallBack(); });
    if (isUpgradeStepOpen(kKeyProductUpdateGoalKey)) addTutorialHandBeside(sheet->levelUpButton);
    updateProductInfo(false);
}

void ProductUpdate::updateProductInfo(bool countUp) {
    std::string level = "Lvl " + std::to_string(Objects::productLevel(*creature->myProduct));
    // The cap is added only where there is an evolution row: level 7 with a cap of 10 reads "Lvl
    // 7/10", and without the row just "Lvl 7".
    if (creature->fighterEvolve) level += "/" + std::to_string(creature->fighterEvolve->level_cap);
    CreatureSheet::settle(levelLabel, level);
    sheet->show(*creature);
    // The tutorial holds the close button back until a level-up, which this creature cannot have.
    if (progressOf(*creature) != Progress::LevelUp) ensureCrossButton();

    if (countUp) showUpdateCountAnim();
}

void ProductUpdate::showUpdateCountAnim() const {
    showLevelUpdateCount();
    sheet->showPowerUpdateCount(*creature);
    sheet->showHealthUpdateCount(*creature);
    sheet->showAttackUpdateCount(*creature);
    sheet->showDefenseUpdateCount(*creature);
    sheet->showSpeedUpdateCount(*creature);
}

void ProductUpdate::showLevelUpdateCount() const {
    CreatureSheet::pulse(levelLabel, {100, 100, 100});
}

void ProductUpdate::ensureCrossButton() {
    // Called on every refresh as well as by the tutorial, so the test is what prevents a second
    // close button.
    if (!crossButton) loadCrossButton();
}

void ProductUpdate::playEffect(ProductBody* effect) {
    // Drawn at z 2, in front of the body at z 1.
    add(effect, {.at = body->getPosition() + scaled(0, -100), .scale = 1.2F * uiScale(), .z = 2});
    effect->startNewAnimation(0);
}

}  // namespace game
