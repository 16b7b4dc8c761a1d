#pragma once

#include "game/events/tavern_quest_popup.h"

namespace game {

/// Offers to finish a running quest at once, for gems. The reward still has to be claimed.
class ForceCompleteTavernQuest : public TavernQuestPopup {
public:
    static ForceCompleteTavernQuest* create(TavernQuestInfo* quest, int index);

    bool init(TavernQuestInfo* quest, int index);

private:
    void yesButtonCallBack();
};

}  // namespace game
