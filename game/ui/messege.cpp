/*
 * Assembles the welcome window over a deep dim, then hands the player on to the village. The
 * background is loaded first because the frame, title, text and guide are attached to it or
 * measured from it. When a touch ends, the panel reports the tap, stores the next goal, removes
 * itself and has the village show its arrow.
 */
#include "game/ui/messege.h"

#include "engine/io/settings.h"
#include "game/profile/zeku_networking.h"
#include "game/ui/guide.h"
#include "game/village/game_node.h"

namespace game {
namespace {

/// The window makes room for the guide by this many pixels, whatever the UI scale.
constexpr Vec2 kAside{150, 0};

}  // namespace

Messege* Messege::create() {
    return build<Messege>();
}

bool Messege::init() {
    if (!initWithTouch()) return false;
    resetName("ShowGoal-welcomeMessege");
    loadBackgroundColor(kDeepDim);
    loadSmallBackground(kReplaceStoreMessegePath + "bgPopupBack.png");
    addSprite(background.get(), kReplaceStoreMessegePath + "bgPopupFrame.png",
              {.at = middleOf(background.get()), .z = -1});
    loadTitle("Welcome");
    // The title is a sibling of the background, not its child, so both need the same shift and
    // bounce to stay together. The frame follows as the background's child.
    for (Node* piece : std::initializer_list<Node*>{background.get(), titleLabel.get()}) {
        piece->moveBy(kAside);
        piece->runAction(speechBounce());
    }
    loadMessage();
    loadCharacter();
    return true;
}

void Messege::loadMessage() {
    const Size window = background->getContentSize();
    Label* text = createLabel(
        "Welcome to the Vellumbrook. Lets start the first battle with your free heroes. You can summon more if you "
        "need.",
        28);
    // As a child of the scaled background, the text uses the picture's own units, so no uiScale()
    // appears here.
    background->add(text->box({window.width - 10, window.height - 50})->align(Align::Left),
                    {.at = Vec2{window.width / 2 + 10, window.height - 160}, .name = "lblPowerValue", .color = kWhite});
}

void Messege::loadCharacter() {
    loadSpineCharacter();
}

void Messege::loadSpineCharacter() {
    addGuide(this, scaled(250, -150) + Vec2{0, middleOf(background.get()).y});
}

void Messege::onTouchEnded(const Touch& /*touch*/) {
    ZEKUNetworking::getInstance().sendUserActivity("OkButtonTap");
    // Stored before the arrow is requested, so anything reading the goal from then on finds 2.
    settings().setInt(kKeyGoalNo, 2);
    removeFromParent();
    village()->showArrow();
}

}  // namespace game
