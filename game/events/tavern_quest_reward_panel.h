#pragma once

#include "game/events/tavern_quest_popup.h"

namespace game {

/// Shows what a complete quest has earned, and pays it when it is claimed.
class TavernQuestRewardPanel : public TavernQuestPopup {
public:
    static TavernQuestRewardPanel* create(TavernQuestInfo* quest, int index);

    bool init(TavernQuestInfo* quest, int index);

private:
    void okButtonCallback();
};

}  // namespace game
