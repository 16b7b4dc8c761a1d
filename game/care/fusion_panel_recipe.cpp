/*
 * Shows the recipe of the chosen target, assigns the player's creatures to it and starts the
 * fusion. Choosing a target loads its entries, builds a slot for each and fills those that name a
 * species; the Fuse button then checks every entry and saves the target with the start time. The
 * vectors entries and selections run in parallel: one index serves both and is also the slot's
 * tag, by which a slot is found again.
 */
#include <algorithm>

#include "game/body/product_body.h"
#include "game/care/fusion_panel.h"
#include "game/profile/analytics_event.h"
#include "game/village/game_hud.h"
#include "game/village/objects.h"

namespace game {
namespace {

constexpr std::string_view kUpperSlots = "panelMenu-FusionSlot-1";
constexpr std::string_view kLowerSlots = "panelMenu-FusionSlot-2";
constexpr int kUpperSlotCount = 3;

// Slots are both added and looked up through this name, so entries 0 to 2 stay in the upper menu
// and the rest in the lower.
std::string_view slotMenuName(int entry) {
    return entry < kUpperSlotCount ? kUpperSlots : kLowerSlots;
}

/// A generic entry has no card to show, so its slot says what it asks for.
void describeGenericEntry(Node* slot, const FusionCreationInfo& entry, int index) {
    Node* stars = StorePanel::loadProductStar(entry.star, 16, 5);
    slot->add(stars, {.at = middleOf(slot) - Vec2{middleOf(stars).x, 40}});
    Sprite* flag = addSprite(slot, elementFlag(entry.element), {.at = middleOf(slot)});
    flag->setScale(scaleForWidth(flag, 20));
    const std::string amount = std::to_string(entry.selectedCount) + "/" + std::to_string(entry.count);
    slot->add(StorePanel::addLabelShadow(StorePanel::createLabel(amount, 16)),
              {.at = middleOf(slot) + Vec2{0, 30}, .z = 10, .name = "FusionSlot-amount-" + std::to_string(index)});
}

// Built from the catalogue row, because the player has no creature to draw, and shaded to tell it
// from an assigned card.
Node* createMissingCard(int productId) {
    Node* card = StorePanel::loadProductInfo(DBProductInfo::create(productId), true);
    card->getChildByName("selShadeSpr")->setVisible(true);
    return card;
}

Node* createAssignedCard(const ProductData& creature) {
    Node* card = StorePanel::loadProductInfo(creature, true);
    Sprite* dot = addSprite(card, kImagesFusionPath + "fusion-creation-slot-available-dot.png", {.scale = uiScale()});
    dot->setPosition({middleOf(dot).x, card->getContentSize().height - middleOf(dot).y});
    return card;
}

}  // namespace

// Can run again for another target, so the old body and both slot menus are removed before new
// ones are added. The entries have to be loaded before the loop, which reads them through hasEntry
// and createSlot.
void FusionPanel::loadSelectedFusionProduct() {
    if (targetBody) targetBody->removeFromParent();
    ProductBody* body = addCreature(this, targetInfo.productid, fromMiddle(-350, 0));
    body->setBlackAndWhite();
    targetBody = body;
    showHomeOf(targetInfo);
    setFusionCreationInfo();

    removeChildByName(kUpperSlots);
    removeChildByName(kLowerSlots);
    Menu* upper = add(Menu::create(), {.at = fromMiddle(-325, -150), .z = kFrontZ, .name = kUpperSlots});
    Menu* lower = add(Menu::create(), {.at = fromMiddle(-325, -255), .z = kFrontZ, .name = kLowerSlots});
    for (int i = 0; hasEntry(i); ++i) {
        // The slot has to be in its menu before updateCreationSlot looks it up there by tag.
        getChildByName(slotMenuName(i))->add(createSlot(i));
        const FusionCreationInfo& entry = entries[i];
        // Entries are served in order and each passes over creatures that an earlier one took. If
        // two entries name species 12 with a count of 1 and the player owns two, the first gets
        // the lower level and the second gets the other.
        if (entry.productId != 0) updateCreationData(getAutoSelecetedProductData(entry.productId, entry.count), i);
        updateCreationSlot(i);
    }
    for (Menu* menu : {upper, lower}) menu->alignInRow(10 * uiScale());
}

void FusionPanel::setFusionCreationInfo() {
    entries = recipeOf(targetInfo);
    // Empties every list as well as resizing, or creatures assigned for the last target would
    // still count as taken.
    selections.assign(entries.size(), {});
}

Button* FusionPanel::createSlot(int entry) {
    Button* slot = createButton(kImagesFusionPath + "fusion-creation-slot-empty.png");
    slot->place({.scale = uiScale(), .name = "FusionSlot-button-" + std::to_string(entry), .tag = entry});
    if (entries[entry].productId == 0) describeGenericEntry(slot, entries[entry], entry);
    return slot->onPress([this](Node* sender) { slotCallBack(sender); });
}

// Picks the lowest levels first, which spares the player's best creatures: levels 7, 2 and 5 with
// a count of 2 give 2 and 5. Equal levels keep the order of the owned list. A count of 0 or less
// sets no limit, and too few creatures give a shorter list.
ProductList FusionPanel::getAutoSelecetedProductData(int productId, int count) const {
    ProductList unassigned = ProductData::allActiveProductDataForProductId(productId);
    std::erase_if(unassigned, [this](const ProductData* creature) { return isProductDataSelected(creature); });
    std::ranges::stable_sort(unassigned, {},
                             [](const ProductData* creature) { return Objects::productLevel(*creature->myProduct); });
    if (count > 0 && count < std::ssize(unassigned)) unassigned.resize(count);
    return unassigned;
}

// Compares pointers, so it asks about this very creature and not about its species.
bool FusionPanel::isProductDataSelected(const ProductData* creature) const {
    return std::ranges::any_of(selections,
                               [=](const ProductList& assigned) { return std::ranges::count(assigned, creature) > 0; });
}

ProductList FusionPanel::getCreationData(int entry) const {
    return hasEntry(entry) ? selections[entry] : ProductList{};
}

// Changes the data alone; updateCreationSlot has to follow to bring selectedCount and the card
// into line.
void FusionPanel::updateCreationData(const ProductList& creatures, int entry) {
    if (hasEntry(entry)) selections[entry] = creatures;
}

void FusionPanel::updateCreationSlot(int entry) {
    if (!hasEntry(entry)) return;
    const ProductList& assigned = selections[entry];
    entries[entry].selectedCount = static_cast<int>(assigned.size());

    Node* slot = getChildByName(slotMenuName(entry))->getChildByTag(entry);
    const std::string cardName = "FusionSlot-ProductInfo-" + std::to_string(entry);
    slot->removeChildByName(cardName);
    // A generic entry with nothing assigned keeps the stars, flag and amount that createSlot gave
    // it.
    if (assigned.empty() && entries[entry].productId == 0) return;
    // One card stands for the whole entry: the first assigned creature, which for an automatic
    // choice has the lowest level.
    Node* card = assigned.empty() ? createMissingCard(entries[entry].productId) : createAssignedCard(*assigned.front());
    slot->add(card, {.at = middleOf(slot), .scale = 0.65F, .name = cardName, .anchor = kAnchorCenter});
}

// Asks for the exact count, so an entry with too many creatures is not filled either. The index is
// not checked here; callers pass one that hasEntry accepted or a slot's tag.
bool FusionPanel::isFilled(int entry) const {
    return std::ssize(selections[entry]) == entries[entry].count;
}

void FusionPanel::slotCallBack(const Node* sender) const {
    if (!isFilled(sender->getTag())) AlertView::inform("Creation", missingIngredientText());
}

void FusionPanel::loadFusionButton() {
    addButton(this, createButtonWithTitle(kReplaceButtonPath + "btn-rect-cir-green-nor.png", "Fuse", 32),
              {.at = fromMiddle(-350, -50), .scale = uiScale(), .z = kFrontZ}, [this](Node*) { fusionBtnCallBack(); });
}

void FusionPanel::fusionBtnCallBack() {
    if (entries.empty()) return;
    const std::string target = std::to_string(targetInfo.productid);
    // Sent ahead of the check below, so it counts taps on recipes that are not ready too.
    sendAnalyticsEvent("gaeFusionPanel-FusionTap", target, target, 1);
    for (int i = 0; hasEntry(i); ++i) {
        if (isFilled(i)) continue;
        AlertView::inform("Fusion",
                          "Fusion not ready. Please collect the required " + gameApp->creatureNoun + " first.");
        return;
    }
    const auto start = [&] {
        // Writes the id and start time in the form that loadInstantInfo reads back, such as
        // "2808-1000".
        setLastTimeFusion(target + "-" + std::to_string(GameApp::getTime()));
        return true;
    };
    if (!saveTogether(start)) return;
    removeFromParent();
    openPanel(PanelId::Fusion);
}

}  // namespace game
