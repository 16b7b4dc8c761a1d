/*
 * Ties one numbered place of a team to the creature in it, its card on the screen and its saved
 * membership. Adding saves first and then shows, while `setProductData` alone only shows what is
 * saved already.
 */
#include "game/battle/choose_team_slot.h"

#include "game/data/product_data.h"
#include "game/ui/store_panel.h"

namespace game {
namespace {

/// Six of these and their gaps fill the row.
constexpr float kSlotWidth = 120;

}  // namespace

ChooseTeamSlot* ChooseTeamSlot::create(int slotNumber) {
    return build<ChooseTeamSlot>(slotNumber);
}

bool ChooseTeamSlot::init(int slotNumber) {
    number = slotNumber;
    // An unseen button that takes presses and does nothing with them.
    Button* button = StorePanel::createButton(kReplaceSimulationPath + "btn-product-cell.png");
    button->setScale(scaleForWidth(button, kSlotWidth));
    // The slot takes the button's scaled size, from which the row works out where the next slot
    // goes.
    setContentSize(button->getScaledSize());
    addButton(this, button, {.at = middleOf(this), .opacity = 0});
    return true;
}

void ChooseTeamSlot::setProductData(FightMode ofTeam, int index) {
    team = ofTeam;
    // Expects an empty slot, since a card shown earlier is not taken off here. The pointer does
    // not own the creature; `app().products` does.
    creature = app().products.at(index).get();
    card = add(StorePanel::loadProductIdealAnimSeq(*creature));
}

void ChooseTeamSlot::addProduct(FightMode ofTeam, int index) {
    app().products.at(index)->myFighter.addFighterInTeam(ofTeam, number);
    setProductData(ofTeam, index);
}

void ChooseTeamSlot::removeProduct() {
    // Must come before the two resets, as it needs both the creature and its team. An empty slot
    // saves nothing.
    if (creature != nullptr) creature->myFighter.removeFighterFromTeam(team);
    creature = nullptr;
    team = {};
}

void ChooseTeamSlot::removeProductCallBack() {
    // The card is held weakly and may be gone already.
    if (card) card->removeFromParent();
    removeProduct();
}

void ChooseTeamSlot::showSlotInfo(std::string_view text) {
    // Rises for one second, rests for 0.8 and removes itself.
    add(StorePanel::createLabel(text, 30 * uiScale()), {.at = middleOf(this)})
        ->runAction(act::sequence({act::moveBy(1, scaled(0, 50)), act::delay(0.8F), act::removeSelf()}));
}

}  // namespace game
