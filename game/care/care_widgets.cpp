/*
 * Builds the labels and price chips of the care screens, and finds the button inside a resource
 * bar.
 */
#include "game/care/care_widgets.h"

#include "game/ui/store_panel.h"

namespace game {

Label* createWhiteLabel(std::string_view text, float size) {
    return StorePanel::createLabel(text, size * uiScale())->color(kWhite);
}

Node* loadUpdateValue(AnyResourceId resource, int amount, float size) {
    constexpr float kIconWidth = 30;
    Node* chip = Node::create();
    Sprite* icon = addSprite(chip, resourceIcon(resource));
    icon->setScale(scaleForWidth(icon, kIconWidth * uiScale()));
    // The text starts 20 layout points right of the icon's middle: half its width of 30, and a gap
    // of 5.
    chip->add(createWhiteLabel(std::to_string(amount), size),
              {.at = scaled(kIconWidth / 2 + 5, 0), .name = "lblUpdateValue", .anchor = kAnchorMiddleLeft});
    return chip;
}

Button* buttonOfResourceBar(const Node* bar) {
    return bar->getChildByName("menuResource")->child<Button>("btnResource");
}

}  // namespace game
