/*
 * Lets the player fill a row of slots by tapping cards in the list inherited from the picker. A
 * tap toggles membership: the slot's picture, the stored team and the card's tick change together.
 * Slot tags hold rows of shownList, so that list must be loaded before the slots are filled and
 * keep its order afterwards.
 */
#include "game/battle/new_choose_team.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/io/settings.h"
#include "game/battle/fight_loading_panel.h"
#include "game/ui/scrollable_button.h"
#include "game/village/game_hud.h"

namespace game {
namespace {

constexpr std::string_view kMemberName = "iconImage";
constexpr float kButtonScale = 1.3F;
constexpr int kLastBattleWithHand = 2;

}  // namespace

NewChooseTeam* NewChooseTeam::create(FightMode team, bool withFight) {
    return build<NewChooseTeam>(team, withFight);
}

bool NewChooseTeam::init(FightMode editedTeam, bool withFight) {
    if (!initPicker(editedTeam, withFight)) return false;
    loadAllData({.cell = {120, 160}, .cellScale = 0.75F, .tableBottom = 20, .drop = 150, .captionRise = 15},
                createHeadline(listCaption(), 26, 2));
    showFighterSeriel();
    loadOwnedList();
    if (fight) {
        loadFightButton();
    } else {
        loadOkButton();
    }
    return true;
}

void NewChooseTeam::showFighterSeriel() {
    Sprite* back = addSlotBack(panelSize.center() + scaled(0, 90));
    const Size size = back->getContentSize();
    // The first slot sits 75 in from the right edge, and each next one moves left by the width
    // divided by one more than the team size.
    Vec2 place = Vec2{size.width, size.height / 2} - Vec2{75, 95 * uiScale()};
    for (Node*& slot : slots) {
        slot = back->add(Node::create(), {.at = place, .z = 1});
        // Creatures are drawn facing left; the team faces the battle.
        slot->setScaleX(-1);
        addPedestal(slot);
        place.x -= size.width / (kTeamSize + 1);
    }
}

void NewChooseTeam::loadOwnedList() {
    for (int row = 0; row < std::ssize(shownList); ++row) {
        // Stored slots count from 1 and the array from 0. initPicker has already settled the team,
        // so no two members land on the same node.
        if (isMember(row)) showInSlot(slotOf(row) - 1, row);
    }
}

void NewChooseTeam::loadFightButton() {
    ScrollableButton* button = addBottomButton("Fight", kButtonScale, [this] { fightCallBack(); });
    if (settings().getInt(kKeyMapDesignGoalKey) <= kLastBattleWithHand && gameApp->fightMode == FightMode::Campaign) {
        addTutorialHand(button, middleOf(button) - Vec2{0, 40}, 2);
    }
}

void NewChooseTeam::loadOkButton() {
    addBottomButton("Ok", kButtonScale, [this] { crossCallBack(); });
}

int NewChooseTeam::findHighestSlot() const {
    const auto* empty = std::ranges::find(slots, kNoTag, &Node::getTag);
    return empty != slots.end() ? static_cast<int>(empty - slots.begin()) : -1;
}

void NewChooseTeam::showInSlot(int slot, int row) {
    slots.at(slot)->add(loadProductIdealAnimSeq(*shownList[row]), {.name = kMemberName});
    // The tag marks the slot as taken; without it findHighestSlot would offer the slot again.
    slots.at(slot)->setTag(row);
}

void NewChooseTeam::selectPlayer(int row) {
    const int slot = findHighestSlot();
    // With a full team the tap changes nothing.
    if (slot < 0) return;
    showInSlot(slot, row);
    shownList[row]->myFighter.addFighterInTeam(team, slot + 1);
    showMark(row, true);
}

void NewChooseTeam::desSelectPlayer(int row) {
    // The slot has to be looked up before the creature leaves the team, since slotOf reads the
    // stored order that the removal clears.
    Node* slot = slots.at(slotOf(row) - 1);
    slot->removeChildByName(kMemberName);
    shownList[row]->myFighter.removeFighterFromTeam(team);
    slot->setTag(kNoTag);
    showMark(row, false);
}

void NewChooseTeam::buttonCallBack(Node* sender) {
    playSound("click.mp3");
    const int row = sender->getTag();
    if (isMember(row)) {
        desSelectPlayer(row);
    } else {
        selectPlayer(row);
    }
}

void NewChooseTeam::fightCallBack() {
    playSound("Fight/fight-start.mp3");
    // A team that is too small stops here, before a heroic fight is used up.
    if (!leaveForBattle()) return;
    if (gameApp->fightMode == FightMode::HeroicTrack) {
        const int fightsLeft = settings().getInt(kKeyHeroicTrackCurrentDayBattleLeft);
        // Subtracting in long long keeps the smallest int from overflowing before saturate brings
        // the result back into range.
        settings().setInt(kKeyHeroicTrackCurrentDayBattleLeft, saturate(fightsLeft - 1LL));
    }
    // The loading panel goes on the hub because leaveForBattle has taken this picker off the
    // screen.
    hud()->add(FightLoadingPanel::create(), {.z = GameHud::kPanelZ});
    if (gameApp->fightMode == FightMode::Campaign) noteBattleBegun();
}

}  // namespace game
