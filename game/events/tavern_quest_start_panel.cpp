/*
 * Lets the player fill a quest's slots from a list of creatures and start it once the party meets
 * the requirements. A tap on an empty slot stores it in selectedSlot and brings up the list, a tap
 * on a creature there fills the slot, and a tap on a filled slot empties it. The slots are the one
 * record of the party: party() derives a TavernParty from them, and showParty redraws from that
 * after each change. Placing a creature marks it busy with the quest's id. Start saves the quest
 * and leaves those markers set, while abandon clears them.
 */
#include "game/events/tavern_quest_start_panel.h"

#include "game/events/busy_marker.h"
#include "game/events/tavern_quest.h"
#include "game/events/tavern_requirement_marks.h"
#include "game/events/tavern_rules.h"
#include "game/events/tavern_troop_list.h"
#include "game/ui/scrollable_button.h"

namespace game {
namespace {

constexpr Color kDisabledTint{50, 50, 50};
constexpr float kSlotGap = 10;
constexpr float kSlotCardScale = 0.67F;
// Keeps the list above the slot cards, which are added after it and would otherwise cover it.
constexpr int kListZ = 1;

ScrollableButton* buttonOf(const Node* card) {
    return card->child<ScrollableButton>("btnProductInfo");
}

}  // namespace

TavernQuestStartPanel* TavernQuestStartPanel::create(TavernQuestInfo* quest, int index) {
    return build<TavernQuestStartPanel>(quest, index);
}

bool TavernQuestStartPanel::init(TavernQuestInfo* quest, int index) {
    initForQuest(quest, index, quest->questInfo.quest_name);
    // The cross must go through abandon, since merely removing the window would leave the placed
    // creatures busy.
    crossButton->onPress([this](Node*) { crossButtonCallBack(); });
    loadBackgroundButton();
    loadStartButton();
    loadRequiredPowerLabel();
    loadRequiredTroopSlots();
    loadRequiredStarAndTypeNodes();
    troopList =
        add(build<TavernTroopList>([this](ProductData& creature) { troopButtonCallBack(creature); }), {.z = kListZ});
    // Gives the power line its first text and Start its first state, both of which were left open
    // above.
    showParty();
    return true;
}

/// It is added first and is of the slots' own kind, of which only the topmost takes a press.
void TavernQuestStartPanel::loadBackgroundButton() {
    auto* button = ScrollableButton::create(background->getPicture());
    button->setCallback([this](Node*) { backgroundButtonCallBack(); })->getImage()->setOpacity(0);
    add(button, {.at = panelSize.center(), .scale = uiScale()});
}

void TavernQuestStartPanel::loadStartButton() {
    startButton = addButton(this, createButtonWithTitle(kReplaceButtonPath + "btn-rect-green.png", "Start", 25),
                            {.at = panelSize.center() + scaled(0, -150), .scale = uiScale(), .name = "startButton"},
                            [this](Node*) { startButtonCallBack(); });
}

void TavernQuestStartPanel::loadRequiredPowerLabel() {
    addSprite(this, kReplaceStoreProductUpdatePath + "power-icon.png",
              {.at = panelSize.center() + scaled(-300, 130), .scale = 1.4F * uiScale()});
    powerLabel = add(createHeadline("", 40),
                     {.at = panelSize.center() + scaled(-160, 130), .scale = uiScale(), .name = "powerLabel"});
}

void TavernQuestStartPanel::loadRequiredTroopSlots() {
    const int count = questInfo->questInfo.req_zozo_count;
    for (int slot = 0; slot < count; ++slot) {
        auto* button = ScrollableButton::create(kReplaceTavernQuestPath + "btn-add-troop.png");
        button->setCallback([this, slot](Node*) { addTroopButtonCallBack(slot); });
        // Centres the row of slots: three of them give -1, 0 and 1, and two give -0.5 and 0.5. The
        // division is done in float to keep those halves.
        const float fromMiddle = static_cast<float>(slot) - static_cast<float>(count - 1) / 2;
        const float x = fromMiddle * (button->getContentSize().width + kSlotGap);
        add(button, {.at = panelSize.center() + scaled(x, 40), .scale = uiScale(), .tag = slot});
        // Slots are appended in order, so a slot's number is also its index in the vector, on
        // which every slots.at(slot) relies.
        slots.push_back({.button = button});
    }
}

void TavernQuestStartPanel::loadRequiredStarAndTypeNodes() {
    marks = add(build<TavernRequirementMarks>(questInfo->questInfo),
                {.at = panelSize.center() + scaled(0, -75), .scale = uiScale()});
}

void TavernQuestStartPanel::addTroopButtonCallBack(int slot) {
    // A filled slot can be emptied even while the list is up. An empty one is then ignored, so
    // selectedSlot stays with the slot for which the list was opened.
    if (isProductAddedToButton(slot)) {
        emptySlot(slot);
    } else if (!troopList->isTroopListShown()) {
        selectedSlot = slot;
        troopList->showAllTroopList();
    }
}

void TavernQuestStartPanel::troopButtonCallBack(ProductData& creature) {
    // The cards can still be tapped while the list slides away, when no slot is selected any more.
    if (!selectedSlot || isBusy(creature)) return;
    // Filling comes first, because putListAway clears selectedSlot.
    fillSlot(*selectedSlot, creature);
    putListAway();
}

void TavernQuestStartPanel::backgroundButtonCallBack() {
    if (troopList->isTroopListShown()) putListAway();
}

void TavernQuestStartPanel::putListAway() {
    selectedSlot.reset();
    troopList->hideAllTroopList();
}

void TavernQuestStartPanel::crossButtonCallBack() {
    playSound("market-cross.mp3");
    abandon();
}

void TavernQuestStartPanel::abandon() {
    // The creatures are freed by the quest's id, so the slots need not be emptied one by one.
    TavernQuest::releaseAllTroopUsedInQuest(questInfo->questInfo.quest_id);
    removeFromParent();
}

void TavernQuestStartPanel::startButtonCallBack() {
    if (!party().isRequiredPowerGained(questInfo->questInfo)) return;
    // When the insert fails, the window stays open with the party still in its slots.
    if (!questInfo->myQuestInfo.insertIntoDatabase(questInfo->questInfo.quest_id)) return;
    // Reads the saved start back into the board's entry, so that the rows rebuilt by
    // closeWithChange no longer show an offer.
    questInfo->reloadMyQuestInfo();
    closeWithChange();
}

void TavernQuestStartPanel::fillSlot(int slot, ProductData& creature) {
    setBusyMarker(creature, questInfo->questInfo.quest_id);
    Slot& filled = slots.at(slot);
    // The slot keeps a pointer and no copy, so the creature must stay where it is in memory for as
    // long as it is placed.
    filled.creature = &creature;
    filled.card = add(loadProductInfo(creature, true), {.at = filled.button->getPosition(),
                                                        .scale = kSlotCardScale * uiScale(),
                                                        .name = std::to_string(slot),
                                                        .anchor = kAnchorCenter});
    // The card lies over the slot's own button, so its button takes over the slot's tap, which now
    // empties it.
    buttonOf(filled.card)->setCallback([this, slot](Node*) { addTroopButtonCallBack(slot); })->setTag(slot);
    // A newcomer can only add to what is fulfilled, so looking at it alone is enough.
    marks->markIfAnyRequirementFulfilled(creature.productInfo);
    showParty();
}

void TavernQuestStartPanel::emptySlot(int slot) {
    Slot& emptied = slots.at(slot);
    // The slot must be filled, as the pointer is dereferenced unchecked. The exchange also takes
    // the creature out of what party() returns below, and the marker is cleared before the list
    // rebuilds its cards.
    setBusyMarker(*std::exchange(emptied.creature, nullptr), kNoQuest);
    troopList->reloadCards();

    Node* card = std::exchange(emptied.card, nullptr);
    // The card stays on screen for half a second while it slides off. A tap on it in that time
    // would still act on the slot that it has left.
    buttonOf(card)->stopListeningToTouches();
    card->runAction(act::sequence({act::moveTo(0.5F, scaled(-300, -300)), act::removeSelf()}));
    // Another member may still supply the same star or element, so the whole remaining party
    // decides which ticks go.
    marks->unmarkIfAnyRequirementCancelled(party());
    showParty();
}

TavernParty TavernQuestStartPanel::party() const {
    TavernParty picked;
    for (const Slot& slot : slots) {
        if (const ProductData* creature = slot.creature) {
            picked.members.push_back(
                {creature->myFighter.power, creature->productInfo.element, creature->productInfo.star});
        }
    }
    return picked;
}

void TavernQuestStartPanel::showParty() {
    const TavernParty picked = party();
    const DBTavernQuestInfo& quest = questInfo->questInfo;
    powerLabel->setText(std::to_string(picked.teamPower()) + " / " + std::to_string(quest.req_total_power));
    // The colour follows the power alone, while Start waits for all requirements, so the line can
    // be white with Start still disabled.
    powerLabel->setColor(picked.isRequiredPowerGained(quest) ? kWhite : kRed);
    if (picked.isRequirementsFulfilled(quest)) {
        enableStartButton();
    } else {
        disableStartButton();
    }
}

void TavernQuestStartPanel::enableStartButton() {
    startButton->setEnabled(true);
    startButton->setColor(kWhite);
}

void TavernQuestStartPanel::disableStartButton() {
    startButton->setEnabled(false);
    startButton->setColor(kDisabledTint);
}

}  // namespace game
