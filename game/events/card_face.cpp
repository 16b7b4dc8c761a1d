/*
 * Sets both parts to nothing at once, and returns a sequence that starts them growing together.
 */
#include "game/events/card_face.h"

namespace game {

Action hideCardFace(Node* card, float secondsToGrow) {
    std::vector<Action> reveal;
    for (const char* name : {"imgIconSpr", "starNode"}) {
        Node* part = card->getChildByName(name);
        // Read before the scale is zeroed, as this is the size to grow back to.
        const float scale = part->getScale();
        part->setScale(0);
        reveal.push_back(act::call([=] { part->runAction(act::scaleTo(secondsToGrow, scale)); }));
    }
    return act::sequence(std::move(reveal));
}

}  // namespace game
