#include "game/events/daily_bonus_panel.h"

namespace game {

DailyBonusPanel* DailyBonusPanel::create() {
    return build<DailyBonusPanel>();
}

bool DailyBonusPanel::init() {
    initWithTouch();
    loadBackgroundColor();
    loadCrossButton();
    return true;
}

bool DailyBonusPanel::isDailyBonusAvailable() {
    return false;
}

}  // namespace game
