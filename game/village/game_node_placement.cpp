#include "game/app/game_app.h"
#include "game/village/game_hud.h"
#include "game/village/game_node.h"
#include "game/village/objects.h"

namespace game {

void Objects::resetHighLightSelf() {
    GameHud::resetScoreBar();
}

void GameNode::createTileSprite() {
    app().mapMode = MapMode::Normal;
    AlertView::inform("Make some space", "Please remove trees/stones, rearrange your village or unlock new island.");
}

}  // namespace game
