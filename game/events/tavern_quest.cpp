#include "game/events/tavern_quest.h"

#include "game/village/game_hud.h"

namespace game {

TavernQuest* TavernQuest::create() {
    return build<TavernQuest>();
}

bool TavernQuest::init() {
    initWithTouch();
    loadBackgroundColor();
    loadCrossButton();
    return true;
}

void TavernQuest::loadTavernQuestPanel() {
    openPanel(PanelId::Tavern);
}

}  // namespace game
