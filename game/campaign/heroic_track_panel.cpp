#include "game/campaign/heroic_track_panel.h"

#include "game/campaign/campaign_progress.h"

#include "game/village/game_hud.h"

namespace game {

HeroicTrackPanel* HeroicTrackPanel::create() {
    return build<HeroicTrackPanel>();
}

bool HeroicTrackPanel::init() {
    initWithTouch();
    loadBackgroundColor();
    loadCrossButton();
    return true;
}

void HeroicTrackPanel::loadHeroicTrackPanel() {
    openPanel(PanelId::HeroicTrack);
}

int HeroicTrackPanel::heroicTrackUnlockLevel() {
    return 10;
}

void HeroicTrackPanel::checkIfNecessaryUserDefaultVariablesSavedForTheFirstTime() {}

std::string HeroicTrackPanel::getResourcesRewardAmount(bool) {
    return {};
}

bool HeroicTrackPanel::isHeroicTrackUnlocked() {
    return currentBattleId() >= heroicTrackUnlockLevel();
}

}  // namespace game
