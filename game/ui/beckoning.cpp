/*
 * Makes the green button, the ribbon and the looping actions that draw the player's eye to the
 * next step.
 */
#include "game/ui/beckoning.h"

#include "engine/text/label.h"
#include "game/app/constants.h"
#include "game/ui/layout.h"
#include "game/ui/scrollable_button.h"

namespace game {

ScrollableButton* createGreenButton(std::string_view caption) {
    auto* button = ScrollableButton::create(kReplaceButtonPath + "btn-rect-cir-green-nor.png",
                                            kReplaceButtonPath + "btn-rect-cir-green-sel.png", caption, 35);
    button->child<Label>("lblTitle")->color(kWhite)->outline(kBlack, 3);
    return button;
}

void addNewRibbon(Node* button, std::string_view picture) {
    // Anchoring the ribbon by its own top-left corner lets it hang inside the button, whatever the
    // picture's size.
    addSprite(button, picture, {.at = Vec2{0, button->getContentSize().height}, .z = 100, .anchor = Vec2{0, 1}});
}

Action beckoningBlink() {
    // Each round ends on white, so the next starts without a jump in colour.
    return act::loop({act::delay(0.2F), act::tintTo(0.4F, {100, 100, 100}), act::tintTo(0.4F, kWhite)});
}

Action beckoningSwell(float scale) {
    // scaleTo sets absolute scales, hence the factor: a stop resting at 0.5 swells to 0.6 and
    // returns.
    return act::loop({act::delay(0.2F), act::scaleTo(0.4F, 1.2F * scale), act::scaleTo(0.4F, scale)});
}

}  // namespace game
