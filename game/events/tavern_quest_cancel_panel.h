#pragma once

#include "game/events/tavern_quest_popup.h"

namespace game {

/// Asks before a running quest is given up, which frees its creatures and pays nothing.
class TavernQuestCancelPanel : public TavernQuestPopup {
public:
    static TavernQuestCancelPanel* create(TavernQuestInfo* quest, int index);

    bool init(TavernQuestInfo* quest, int index);

private:
    void yesButtonCallBack();
};

}  // namespace game
