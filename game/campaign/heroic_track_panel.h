#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// The Heroic Track.
class HeroicTrackPanel : public StorePanel {
public:
    static HeroicTrackPanel* create();
    static void loadHeroicTrackPanel();
    static int heroicTrackUnlockLevel();
    static bool isHeroicTrackUnlocked();
    static void checkIfNecessaryUserDefaultVariablesSavedForTheFirstTime();
    static std::string getResourcesRewardAmount(bool eliminated);

    bool init();
};

}  // namespace game
