/*
 * Draws a creature's card once and then refreshes it in place. init builds the nodes and keeps
 * pointers to the labels, groups and buttons that change later; the stat labels stay blank until
 * show fills them, so show has to follow creation. Positions are measured from the card's
 * background, which is why that sprite is made before anything else. The count-up methods replay
 * the last growth on top of what show has written, and a later show cuts them short. No creature
 * is stored: each call gets the one to draw.
 */
#include "game/care/creature_sheet.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "game/battle/elements.h"
#include "game/care/care_rules.h"
#include "game/care/care_widgets.h"
#include "game/data/resources.h"
#include "game/ui/store_panel.h"

namespace game {
namespace {

// The wait before a count-up and the time between its steps, both in seconds.
constexpr float kCountDelay = 1;
constexpr float countStep = 0.01F;
constexpr float kCaptionSize = 25;
constexpr float kStatSize = 16;
constexpr float kFactsLeft = 95;
// Distances down the card. The price line and the buttons at 320 sit between the dividers that
// init draws at 250 and 365; the power line comes below both.
constexpr float kPriceLine = 270;
constexpr float kPowerLine = 410;

std::string picture(std::string_view file) {
    return kReplaceStoreProductUpdatePath + std::string(file);
}

/// Long prices shrink, so that they keep clear of the next chip and of the card's frame.
void showPrice(Label* label, int amount) {
    // The text is set before the fit is worked out, so that the scale belongs to the new amount.
    // The cap of 1 keeps short prices from being enlarged.
    constexpr float kRoom = 70;
    label->setText(std::to_string(amount));
    label->setScale(std::min(1.0F, scaleForWidth(label, kRoom * uiScale())));
}

// The member pointer lets one routine serve all five stats. A value of 120 with a growth of 3
// drops to 117 at once, then shows 118, 119 and 120 after 1.02, 1.03 and 1.04 seconds, and pulses
// on the last. Without growth the label is left as it was. The creature's fighterUpdate must be
// set.
void countUp(Label* label, const ProductData& creature, int Stats::*stat) {
    const int growth = (*creature.fighterUpdate).*stat;
    // The subtraction is done in long long, so it cannot overflow before saturate brings it back
    // to an int.
    const int before = saturate(static_cast<long long>(creature.myFighter.*stat) - growth);
    if (growth > 0) label->setText(std::to_string(before));
    for (int i = 1; i <= growth; ++i) {
        // The step copies the label pointer and the numbers it uses, so it does not need the
        // creature to be alive when it runs.
        label->runAfter(kCountDelay + static_cast<float>(i + 1) * countStep, [=] {
            label->setText(std::to_string(before + i));
            if (i == growth) CreatureSheet::pulse(label, {200, 200, 200});
        });
    }
}

}  // namespace

CreatureSheet* CreatureSheet::create(const ProductData& creature) {
    return build<CreatureSheet>(creature);
}

bool CreatureSheet::init(const ProductData& creature) {
    infoBackground = addSprite(this, picture("bg-product-update-info.png"), {.scale = uiScale()});
    // Half the width shifts the centre so that the card's left side falls near the origin; the
    // extra offset then nudges it 10 left and 30 down.
    infoBackground->setPosition(Vec2{infoBackground->getScaledSize().width / 2, 0} + scaled(-10, -30));
    for (const float down : {250.0F, 365.0F}) {
        addSprite(this, picture("ui-panel-line.png"), {.at = centredSpot(0, down), .scale = uiScale()});
    }
    loadIdentity(creature);
    loadLevelUpControls();
    loadPowerInfo();
    loadStatRow();
    addSellButton();
    return true;
}

// Needs infoBackground. The reference line is half the card's height above the origin: at a UI
// scale of 1 and a height of 500, spot(95, 140) gives (95, 110).
Vec2 CreatureSheet::spot(float x, float down) const {
    return Vec2{0, infoBackground->getScaledSize().height / 2} + scaled(x, -down);
}

// Adds the background's x and not its y, so the 30-point drop from init does not move the
// contents.
Vec2 CreatureSheet::centredSpot(float x, float down) const {
    return spot(x, down) + Vec2{infoBackground->getPosition().x, 0};
}

void CreatureSheet::loadIdentity(const ProductData& creature) {
    const DBProductInfo& info = creature.productInfo;
    add(StorePanel::addLabelShadow(createWhiteLabel(info.name, 35))->box(scaledSize(400, 60)),
        {.at = centredSpot(15, 70)});
    Sprite* flag = addSprite(this, elementFlag(info.element), {.at = centredSpot(-150, 75)});
    flag->setScale(scaleForWidth(flag, 30 * uiScale()));

    add(createWhiteLabel("Tier", kCaptionSize), {.at = spot(kFactsLeft, 140), .anchor = kAnchorMiddleLeft});
    tierNode = add(StorePanel::loadProductTier(info, *creature.myProduct, 25 * uiScale()), {.at = spot(170, 152.5F)});
    loadFact("Element : ", Elements::nameOfElement(info.element), 180);
    loadFact("Rarity : ", Elements::nameOfRarity(info.rarity), 220);
}

// The value starts 10 points after the caption's right end, wherever that falls: a caption that
// ends at 205 puts it at 215.
void CreatureSheet::loadFact(std::string_view caption, std::string_view value, float down) {
    const Label* left =
        add(createWhiteLabel(caption, kCaptionSize), {.at = spot(kFactsLeft, down), .anchor = kAnchorMiddleLeft});
    add(createWhiteLabel(value, 20),
        {.at = spot(10, down) + Vec2{left->getBounds().right(), 0}, .anchor = kAnchorMiddleLeft});
}

void CreatureSheet::loadLevelUpControls() {
    const Vec2 caption = centredSpot(-125, kPriceLine);
    add(createWhiteLabel("Level Up", kCaptionSize), {.at = caption});

    // Each group gathers what show switches together, with both groups at the sheet's own origin
    // so that the spots still hold inside them.
    maxLevelGroup = add(Node::create());
    maxLevelGroup->add(createWhiteLabel("Max Level", kCaptionSize)->box(scaledSize(200, 60))->outline(kWhite, 2),
                       {.at = caption + scaled(75, 0), .anchor = kAnchorMiddleLeft, .color = kRed});

    levelUpGroup = add(Node::create());
    const auto addChip = [&](ResourceId resource, float x) {
        const Node* chip =
            levelUpGroup->add(loadUpdateValue(resource, 0, kCaptionSize), {.at = caption + scaled(x, 0)});
        return chip->child<Label>("lblUpdateValue");
    };
    coinPriceLabel = addChip(ResourceId::Coins, 100);
    foodPriceLabel = addChip(ResourceId::Food, 210);

    const Placement underPrice{.at = centredSpot(0, 320), .scale = uiScale(), .z = 1, .tag = 0};
    // Evolve and Level Up share one place, as show never makes both visible. The evolve button
    // stays out of maxLevelGroup, because a complete creature shows that group without it.
    evolveButton = addButton(this, StorePanel::createButton(picture("btn-evolve-panel.png")), underPrice);
    levelUpButton = addButton(levelUpGroup,
                              StorePanel::createButtonWithTitle(picture("btn-update.png"), "Level Up", 30), underPrice);
}

void CreatureSheet::loadPowerInfo() {
    Node* power = add(Node::create(), {.at = centredSpot(0, kPowerLine), .scale = 1.5F, .anchor = Vec2{1, 0.5F}});
    Sprite* icon = addSprite(power, picture("power-icon.png"));
    // The node takes the icon's size before anything is centred in it; middleOf would otherwise
    // work from an empty node. Its right edge lies on the card's centre line, so the value runs
    // into the right half.
    power->setContentSize(icon->getContentSize());
    icon->setPosition(middleOf(power));
    powerLabel = power->add(createWhiteLabel("", kStatSize),
                            {.at = Vec2{icon->getBounds().right() + 10 * uiScale(), middleOf(power).y},
                             .name = "lblPowerValue",
                             .anchor = kAnchorMiddleLeft});

    // The card's width is added to a negative x, which measures the place from the right side.
    const Vec2 at = spot(-100, kPowerLine) + Vec2{infoBackground->getScaledSize().width, 0};
    infoButton = addButton(this, StorePanel::createButton(picture("btn-info.png")),
                           {.at = at, .scale = uiScale(), .z = 1, .tag = 0});
}

void CreatureSheet::loadStatRow() {
    const float gap = 10 * uiScale();
    Node* row = add(Node::create(), {.at = centredSpot(0, kPowerLine + 40), .anchor = Vec2{0.5F, 1}});
    float left = 0;
    const auto addCell = [&](std::string_view icon, std::string_view name) {
        const Node* cell = row->add(loadFighterInfo(icon, name), {.at = Vec2{left, 0}});
        // The row grows to the end of the newest cell, without a gap after the last. Cells 80 wide
        // with a gap of 10 start at 0, 90, 180 and 270 and make the row 350 wide; its middle
        // anchor keeps it centred.
        row->setContentSize({cell->getBounds().right(), cell->getBounds().top()});
        left = cell->getBounds().right() + gap;
        return cell->child<Label>("lblInfoValue");
    };
    healthLabel = addCell("health-icon.png", "Hp");
    attackLabel = addCell("attack-icon.png", "Attack");
    defenceLabel = addCell("defence-icon.png", "Defence");
    speedLabel = addCell("speed-icon.png", "Speed");
}

Node* CreatureSheet::loadFighterInfo(std::string_view icon, std::string_view name) {
    Node* cell = Node::create();
    Sprite* backing = addSprite(cell, picture("bg-single-fighter-info.png"), {.scale = uiScale()});
    cell->setContentSize(backing->getScaledSize());
    const Vec2 middle = middleOf(cell);
    backing->setPosition(middle);
    addSprite(cell, picture(icon), {.at = middle + scaled(0, 10), .scale = uiScale()});
    cell->add(createWhiteLabel("", kStatSize), {.at = middle + scaled(0, -20), .name = "lblInfoValue"});
    cell->add(createWhiteLabel(name, kStatSize), {.at = middle + scaled(0, -40), .name = "lblInfoName"});
    return cell;
}

void CreatureSheet::addSellButton() {
    sellButton = StorePanel::createButton(kImagesButtonPath + "battle-specification-btn.png");
    addSprite(sellButton, kImagesButtonPath + "feed-panel-sell-icon.png", {.at = middleOf(sellButton) - Vec2{5, 0}});
    // A child of the background, so the numbers are in its own unscaled points. Half the button's
    // width past the right edge makes the two touch.
    const Vec2 at{infoBackground->getContentSize().width + middleOf(sellButton).x, middleOf(infoBackground).y + 100};
    addButton(infoBackground, sellButton, {.at = at, .z = 1, .tag = 1});
}

// The stat labels go through settle, so a count-up still running cannot overwrite the new values.
void CreatureSheet::show(const ProductData& creature) {
    const Stats& stats = creature.myFighter;
    settle(powerLabel, std::to_string(stats.power));
    settle(healthLabel, std::to_string(stats.health));
    settle(attackLabel, std::to_string(stats.attack));
    settle(defenceLabel, std::to_string(stats.defence));
    settle(speedLabel, std::to_string(stats.speed));
    setUpdatePrice(creature.updatePrice);

    // The first missing name ends the loop, so the pips must be numbered from 0 without a gap. A
    // my_tier of 2 shows pips 0 and 1 and hides the rest.
    for (int tier = 0; Node* pip = tierNode->getChildByName("imgTierCompleted" + std::to_string(tier)); ++tier) {
        pip->setVisible(tier < creature.myProduct->my_tier);
    }
    const Progress progress = progressOf(creature);
    // A creature ready to evolve shows "Max Level" together with the evolve button; a complete one
    // shows the text alone.
    levelUpGroup->setVisible(progress == Progress::LevelUp);
    maxLevelGroup->setVisible(progress == Progress::Evolve || progress == Progress::Complete);
    evolveButton->setVisible(progress == Progress::Evolve);
}

void CreatureSheet::setUpdatePrice(std::string_view price) {
    const int coinPrice = Resources::getAmountResource(price, ResourceId::Coins);
    const int foodPrice = Resources::getAmountResource(price, ResourceId::Food);
    showPrice(coinPriceLabel, coinPrice);
    showPrice(foodPriceLabel, foodPrice);
}

// Call this and its four siblings after show: they skip a stat that did not grow and rely on the
// text already there.
void CreatureSheet::showPowerUpdateCount(const ProductData& creature) const {
    countUp(powerLabel, creature, &Stats::power);
}

void CreatureSheet::showHealthUpdateCount(const ProductData& creature) const {
    countUp(healthLabel, creature, &Stats::health);
}

void CreatureSheet::showAttackUpdateCount(const ProductData& creature) const {
    countUp(attackLabel, creature, &Stats::attack);
}

void CreatureSheet::showDefenseUpdateCount(const ProductData& creature) const {
    countUp(defenceLabel, creature, &Stats::defence);
}

void CreatureSheet::showSpeedUpdateCount(const ProductData& creature) const {
    countUp(speedLabel, creature, &Stats::speed);
}

// Scaling and tinting run side by side, each two rounds of half a second. They end at scale 1 and
// white, the same resting state that settle restores.
void CreatureSheet::pulse(Label* label, Color shade) {
    constexpr float kBeat = 0.25F;
    label->runAction(act::repeat(act::sequence({act::scaleTo(kBeat, 1.2F), act::scaleTo(kBeat, 1)}), 2));
    label->runAction(act::repeat(act::sequence({act::tintTo(kBeat, shade), act::tintTo(kBeat, kWhite)}), 2));
}

void CreatureSheet::settle(Label* label, std::string_view text) {
    // Stopped first, or a running action could change the scale and colour again after they are
    // reset.
    label->stopAllActions();
    label->place({.scale = 1, .color = kWhite});
    label->setText(text);
}

}  // namespace game
