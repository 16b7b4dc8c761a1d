/*
 * Asks whether to finish a tavern quest for gems and, on yes, saves the forced flag and the
 * payment in one commit.
 */
#include "game/events/force_complete_tavern_quest.h"

#include <algorithm>

#include "game/data/resources.h"

namespace game {

ForceCompleteTavernQuest* ForceCompleteTavernQuest::create(TavernQuestInfo* quest, int index) {
    return build<ForceCompleteTavernQuest>(quest, index);
}

bool ForceCompleteTavernQuest::init(TavernQuestInfo* quest, int index) {
    initForQuest(quest, index, "Complete Now");
    loadQuestion(
        "Are you sure to spend " + std::to_string(quest->questInfo.speed_up_cost) + " gems to speed up the quest?",
        [this](Node*) { yesButtonCallBack(); });
    return true;
}

void ForceCompleteTavernQuest::yesButtonCallBack() {
    // A quest that ran out while the player was thinking has nothing left to pay for.
    const bool stillRuns = questInfo->stateAt(GameApp::getTime()) == TavernQuestInfo::State::Running;
    // A finished quest costs 0, and max keeps a negative cost from turning the payment into a gift
    // of gems.
    const int cost = stillRuns ? std::max(questInfo->questInfo.speed_up_cost, 0) : 0;
    if (!Resources::checkResourceAvailable(ResourceId::Bucks, cost, false)) return;

    const bool saved = saveTogether([&] {
        questInfo->myQuestInfo.is_forced = 1;
        // The flag is written first, so a failed write returns before gems are taken.
        if (!questInfo->updateDatabase()) return false;
        Resources::sharedManager().addResource(ResourceId::Bucks, -cost);
        return true;
    });
    // Reloaded after a refusal too, since is_forced was already set in memory and would otherwise
    // stay there.
    questInfo->reloadMyQuestInfo();
    if (saved) closeWithChange();
}

}  // namespace game
