/*
 * Builds a modal overlay with a sound, a decoration and the user's level, and removes it when a
 * touch ends. The level is read once, while init runs, so it must already be raised when create is
 * called.
 */
#include "game/ui/level_up_show.h"

#include "game/data/rows/db_user_info.h"

namespace game {
namespace {

constexpr int kFanfareBody = 7620;

}  // namespace

LevelUpShow* LevelUpShow::create() {
    return build<LevelUpShow>();
}

bool LevelUpShow::init() {
    if (!initWithTouch()) return false;
    // Must follow initWithTouch, which gives the panel its counted name and hides the map; this
    // undoes both.
    resetName("LevelUpShow");
    playSound("level-up.mp3");
    loadBackgroundColor(kDeepDim);
    loadUserLevel();
    return true;
}

void LevelUpShow::loadUserLevel() {
    addDecoration(this, kFanfareBody, {.at = panelSize.center() + scaled(0, -225), .scale = uiScale()});
    add(createLabel(std::to_string(gameApp->user->level), 75 * uiScale())->box(scaledSize(200, 100)),
        {.at = panelSize.center() + scaled(0, 25), .color = kWhite});
}

void LevelUpShow::onTouchEnded(const Touch& /*touch*/) {
    removeFromParent();
}

}  // namespace game
