#include "game/care/summon.h"

namespace game {

Summon* Summon::create() {
    return build<Summon>();
}

bool Summon::init() {
    initWithTouch();
    loadBackgroundColor();
    loadCrossButton();
    return true;
}

}  // namespace game
