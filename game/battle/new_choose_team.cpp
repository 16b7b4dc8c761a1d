#include "game/battle/new_choose_team.h"

namespace game {

NewChooseTeam* NewChooseTeam::create(FightMode, bool) {
    return build<NewChooseTeam>();
}

bool NewChooseTeam::init() {
    initWithTouch();
    loadBackgroundColor();
    loadCrossButton();
    return true;
}

}  // namespace game
