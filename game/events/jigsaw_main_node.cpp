#include "game/events/jigsaw_main_node.h"

namespace game {

JigsawMainNode* JigsawMainNode::create() {
    return build<JigsawMainNode>();
}

bool JigsawMainNode::init() {
    initWithTouch();
    loadBackgroundColor();
    loadCrossButton();
    return true;
}

bool JigsawMainNode::isFreeClaimAvailable() {
    return false;
}

}  // namespace game
