/*
 * Lets the player fill six team slots from a list of owned creatures and, if asked, start the
 * fight. The base class supplies the list and the membership test; this class builds the row of
 * slots, fills it from the saved team, and then changes it with each press in the list. The slots
 * save every change themselves, so nothing is left to store when the panel closes.
 */
#include "game/battle/choose_team.h"

#include <algorithm>

#include "engine/io/settings.h"
#include "game/battle/choose_team_slot.h"
#include "game/battle/fight_dragon_auto.h"
#include "game/ui/scrollable_button.h"
#include "game/village/game_hud.h"

namespace game {
namespace {

// The hand points at the Fight button while the map design goal is at most this.
constexpr int kLastBattleWithHand = 3;

// In the row's own units, which the UI scale already multiplies.
constexpr float kFirstSlotX = 30;
constexpr float kSlotGap = 15;
constexpr float kGapAfterFrontRow = 40;
constexpr int kFrontRow = 2;

}  // namespace

ChooseTeam* ChooseTeam::create(FightMode team, bool withFight) {
    return build<ChooseTeam>(team, withFight);
}

bool ChooseTeam::init(FightMode editedTeam, bool withFight) {
    if (!initPicker(editedTeam, withFight)) return false;
    loadAllData({.cell = {160, 170}, .tableBottom = 15, .drop = fight ? 150.0F : 200.0F, .captionRise = 17.5F},
                createLabel(listCaption(), 26));
    loadOwnedList();
    if (fight) loadFightButton();
    return true;
}

void ChooseTeam::loadOwnedList() {
    // The slots must exist before the members can be put into them.
    loadSelectedTeamView();
    for (int row = 0; row < std::ssize(shownList); ++row) {
        // Slot numbers are saved from 1, while the array counts from 0.
        if (isMember(row)) slots.at(slotOf(row) - 1)->setProductData(team, getProductDataIndex(row));
    }
}

void ChooseTeam::loadSelectedTeamView() {
    Sprite* back = addSlotBack(panelSize.center() + scaled(0, kOffstage));
    back->runAction(act::moveTo(kSlideSeconds, panelSize.center() + scaled(0, fight ? 100 : 75)));

    const Size view{back->getContentSize().width - 20, back->getContentSize().height - 30};
    ScrollView* row =
        back->add(ScrollView::create(view, ScrollView::Direction::Horizontal), {.at = middleOf(back) - view.center()});
    row->setTouchEnabled(false);
    row->setBounces(false);

    float x = kFirstSlotX;
    for (int number = 1; number <= kTeamSize; ++number) {
        ChooseTeamSlot* slot = row->add(ChooseTeamSlot::create(number), {.at = Vec2{x, 0}});
        addPedestal(slot);
        slots.at(number - 1) = slot;
        // The step after slot 2 has 55 between the slots instead of 15, which sets the front row
        // of two apart from the other four.
        x += slot->getContentSize().width + kSlotGap + (number == kFrontRow ? kGapAfterFrontRow : 0);
    }
}

void ChooseTeam::loadFightButton() {
    ScrollableButton* button = addBottomButton("Fight", 1.1F, [this] { fightCallBack(); });
    if (settings().getInt(kKeyMapDesignGoalKey) <= kLastBattleWithHand) {
        addTutorialHand(button, middleOf(button) - Vec2{0, 30}, 2);
    }
}

ChooseTeamSlot* ChooseTeam::findSlotNo(const ProductData* creature) const {
    // Reads through each pointer, so all six slots must have been made. A null creature matches
    // the first empty slot.
    const auto* found = std::ranges::find(slots, creature, &ChooseTeamSlot::creature);
    return found != slots.end() ? *found : nullptr;
}

void ChooseTeam::buttonCallBack(Node* sender) {
    playSound("click.mp3");
    const int row = sender->getTag();
    // A press toggles: a creature that holds a slot leaves it, any other takes the first empty
    // one. With six members and a seventh pressed, neither branch applies and the team stays as it
    // is.
    if (ChooseTeamSlot* held = findSlotNo(shownList[row])) {
        held->removeProductCallBack();
    } else if (ChooseTeamSlot* empty = findSlotNo(nullptr)) {
        empty->addProduct(team, getProductDataIndex(row));
    }
    // Reloaded after the change, so that the cells are built from the new membership.
    tableView->reloadData();
}

void ChooseTeam::fightCallBack() {
    // The fight is opened, and its beginning noted, only when the picker agrees to leave.
    if (!leaveForBattle()) return;
    hud()->add(FightDragon_Auto::create(), {.z = GameHud::kPanelZ});
    noteBattleBegun();
}

void ChooseTeam::reopenOrigin(FightMode mode) {
    // The heroic track gets nothing reopened from here; the other modes follow the base class.
    if (mode != FightMode::HeroicTrack) TeamPicker::reopenOrigin(mode);
}

}  // namespace game
