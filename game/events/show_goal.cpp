#include "game/events/show_goal.h"

namespace game {

ShowGoal* ShowGoal::create(int) {
    return build<ShowGoal>();
}

bool ShowGoal::init() {
    initWithTouch();
    loadBackgroundColor();
    loadCrossButton();
    return true;
}

bool ShowGoal::isGoalComplete() {
    return false;
}

}  // namespace game
