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
    if (!TavernQuestInfo::deleteDatabase(questInfo->myQuestInfo.my_quest_id)) return;
    TavernQuest::releaseAllTroopUsedInQuest(questInfo->questInfo.quest_id);
    questInfo->myQuestInfo = {};
    closeWithChange();
}

}  // namespace game
