/*
 * Small helpers that build shop labels and icons and switch a button between usable, greyed and
 * pulsing.
 */
#include "game/shop/shop_widgets.h"

namespace game {

Label* createShopLabel(std::string_view text, float size) {
    return StorePanel::createHeadline(text, size, 2);
}

Sprite* addIconWithAmount(Node* parent, ResourceId resource, int amount, const Placement& placement) {
    Sprite* icon = addSprite(parent, resourceIcon(resource), placement);
    icon->add(createShopLabel(std::to_string(amount), 20), {.at = Vec2{middleOf(icon).x, 0}, .name = "rewardLabel"});
    return icon;
}

void setGreyed(Sprite* sprite, bool greyed) {
    if (greyed) {
        StorePanel::addShader(sprite);
    } else {
        StorePanel::resetShader(sprite);
    }
}

void setAvailable(Button* button, bool available) {
    // A tint stopped halfway would leave the button dark, so the actions end before white is
    // restored. For the same reason a pulse must be started after this call, not before.
    button->stopAllActions();
    button->setColor(kWhite);
    button->setEnabled(available);
    setGreyed(button->getNormalImage(), !available);
}

void startPulse(Button* button, Color darkest) {
    // One round lasts a second: 0.4 down, 0.4 back and 0.2 at rest.
    button->runAction(act::loop({act::tintTo(0.4F, darkest), act::tintTo(0.4F, kWhite), act::delay(0.2F)}));
}

}  // namespace game
