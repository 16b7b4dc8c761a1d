#include "game/profile/player_profile.h"

namespace game {

PlayerProfile* PlayerProfile::create() {
    return build<PlayerProfile>();
}

bool PlayerProfile::init() {
    initWithTouch();
    loadBackgroundColor();
    loadCrossButton();
    return true;
}

}  // namespace game
