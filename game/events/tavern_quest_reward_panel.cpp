/*
 * Shows the quest's rewards with a Claim button, which marks the start row as rewarded, frees the
 * creatures and adds the resources in one joint save.
 */
#include "game/events/tavern_quest_reward_panel.h"

#include "game/data/resources.h"
#include "game/events/tavern_quest.h"
#include "game/events/tavern_reward_cell.h"

namespace game {

TavernQuestRewardPanel* TavernQuestRewardPanel::create(TavernQuestInfo* quest, int index) {
    return build<TavernQuestRewardPanel>(quest, index);
}

bool TavernQuestRewardPanel::init(TavernQuestInfo* quest, int index) {
    initForQuest(quest, index, "Congratulation");
    const float scale = 1.5F * uiScale();
    add(createTavernRewardCell(kReplaceStoreDailyBonusPath + "daily-bonus-resource-cell.png", quest->questInfo.rewards),
        {.at = panelSize.center(), .scale = scale});
    pulseButton(addButton(this, createButtonWithTitle(kReplaceButtonPath + "btn-rect-green.png", "Claim", 25),
                          {.at = panelSize.center() + scaled(0, -150), .scale = scale},
                          [this](Node*) { okButtonCallback(); }));
    return true;
}

void TavernQuestRewardPanel::okButtonCallback() {
    const bool claimed = saveTogether([this] {
        questInfo->myQuestInfo.is_rewarded = 1;
        // The row is written first, so a failed write returns before a creature is freed or
        // anything is paid.
        if (!questInfo->updateDatabase()) return false;
        TavernQuest::releaseAllTroopUsedInQuest(questInfo->questInfo.quest_id);
        Resources::sharedManager().addResource(questInfo->questInfo.rewards);
        return true;
    });
    if (!claimed) {
        // The flag was already set in memory. Reading the row back undoes that, and the window
        // stays open for another try.
        questInfo->reloadMyQuestInfo();
        return;
    }
    // questInfo points into the board's list, so it must not be used once the entry is dropped.
    board()->dropQuest(questIndex);
    removeFromParent();
}

}  // namespace game
