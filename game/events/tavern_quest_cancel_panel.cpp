/*
 * Puts the question to the player and, on Yes, deletes the quest's start row and frees its
 * creatures as one joint save.
 */
#include "game/events/tavern_quest_cancel_panel.h"

#include "game/events/tavern_quest.h"

namespace game {

TavernQuestCancelPanel* TavernQuestCancelPanel::create(TavernQuestInfo* quest, int index) {
    return build<TavernQuestCancelPanel>(quest, index);
}

bool TavernQuestCancelPanel::init(TavernQuestInfo* quest, int index) {
    initForQuest(quest, index, "Cancel Quest");
    loadQuestion("Are you sure cancel the quest?", [this](Node*) { yesButtonCallBack(); });
    return true;
}

void TavernQuestCancelPanel::yesButtonCallBack() {
    const bool cancelled = saveTogether([this] {
        if (!TavernQuestInfo::deleteDatabase(questInfo->myQuestInfo.my_quest_id)) return false;
        TavernQuest::releaseAllTroopUsedInQuest(questInfo->questInfo.quest_id);
        return true;
    });
    if (!cancelled) return;
    // A failed save has already returned, leaving the entry and the window as they were. Emptying
    // the start row makes stateAt report Offered again.
    questInfo->myQuestInfo = {};
    closeWithChange();
}

}  // namespace game
