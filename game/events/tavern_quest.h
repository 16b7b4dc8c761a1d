#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// The quest board.
class TavernQuest : public StorePanel {
public:
    static TavernQuest* create();
    static void loadTavernQuestPanel();

    bool init();
};

}  // namespace game
