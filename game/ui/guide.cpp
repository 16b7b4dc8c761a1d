/*
 * Creates the animated guide and the motions and hand that go with tutorial speech.
 */
#include "game/ui/guide.h"

#include "engine/base/random.h"
#include "game/app/constants.h"
#include "game/ui/layout.h"

namespace game {

Skeleton* createGuide() {
    constexpr int kAnimations = 5;
    // The animations are named by number, from "1" to "5", hence the added 1.
    const std::string animation = std::to_string(randomSource().below(kAnimations) + 1);
    const std::string files = kReplaceSkeletalAnimationSpinePath + "7306/7306a";
    Skeleton* guide = Skeleton::create(files + ".json", files + ".atlas");
    guide->loop(animation);
    return guide;
}

void addGuide(Node* parent, Vec2 at) {
    Skeleton* guide = createGuide();
    // The negative x scale mirrors the guide. The screen's scale goes on a wrapper node, so it
    // does not overwrite this one.
    guide->setScale(-0.65F, 0.65F);
    parent->add(Node::create(), {.at = at - Vec2{guide->getWidth() / 2, 0}, .scale = uiScale()})->add(guide);
}

Action speechBounce() {
    const auto hop = [](float height) { return act::jumpBy(0.2F, {}, height, 1); };
    // A round takes 5.6 seconds, and every hop lands where it began, so the box does not drift.
    return act::loop({act::delay(1), hop(40), hop(30), hop(20), act::delay(4)});
}

void addTutorialHandBeside(Node* button) {
    // This sprite is made only to measure the hand and is not added to the scene.
    const float halfHand = middleOf(Sprite::create(kReplaceStoreProductUpdatePath + "hand.png")).x;
    addTutorialHand(button, {button->getContentSize().width + halfHand, middleOf(button).y});
}

}  // namespace game
