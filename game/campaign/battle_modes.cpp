/*
 * Helpers for the screens of the fight modes: a notice for a locked mode, the way into team
 * selection, and the building of reward texts.
 */
#include "game/campaign/battle_modes.h"

#include "game/battle/new_choose_team.h"
#include "game/ui/alert_view.h"
#include "game/village/game_hud.h"

namespace game {

void showModeLocked(int unlockBattleId, AlertViewDelegate* delegate, int alertTag) {
    AlertView::ask("Can't Battle???", "Unlocks at Battle Level " + std::to_string(unlockBattleId), {"OK"}, delegate,
                   alertTag);
}

void chooseTeamFor(FightMode mode) {
    app().fightMode = mode;
    hud()->add(NewChooseTeam::create(mode, true), {.z = GameHud::kPanelZ});
}

// Pairs are joined by semicolons: adding resource 2 with amount 7 to "1,5" gives "1,5;2,7". An
// empty reward gets no leading semicolon.
std::string setResourcesRewardAmount(const std::string& reward, ResourceId resource, int amount) {
    return reward + (reward.empty() ? "" : ";") + std::to_string(toInt(resource)) + "," + std::to_string(amount);
}

}  // namespace game
