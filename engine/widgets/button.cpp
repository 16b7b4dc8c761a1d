/*
 * Shows one of two looks for a button and runs its handler. Both pictures live as children all the
 * time, and a press either swaps which is visible or, when there is no distinct pressed picture,
 * darkens the normal one. The normal picture's own colour is then parked in `unshaded`, whose
 * presence also marks which way the release must go.
 */
#include "engine/widgets/button.h"

#include <cstdint>
#include <utility>

namespace engine {
namespace {

Color shaded(Color color) {
    constexpr int kPressedPercent = 82;
    // The product is an int, so it cannot overflow the byte: 255 * 82 / 100 gives 209.
    const auto shade = [](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * kPressedPercent / 100); };
    return {shade(color.r), shade(color.g), shade(color.b)};
}

}  // namespace

Button* Button::create(std::string_view normalPicture, std::string_view pressedPicture) {
    auto* button = make<Button>();
    button->setNormalImage(normalPicture);
    button->setPressedImage(pressedPicture);
    return button;
}

Button::Button()
    : normalImage(hold(add(Sprite::create(), {.anchor = kAnchorBottomLeft}))),
      pressedImage(hold(add(Sprite::create(), {.anchor = kAnchorBottomLeft, .visible = false}))) {
    setAnchor(kAnchorCenter);
}

Button* Button::onPress(Callback callback) {
    handler = std::move(callback);
    return this;
}

void Button::activate() {
    // A copy, since the handler may replace itself.
    if (const Callback callback = handler; callback && buttonEnabled) callback(this);
}

bool Button::isEnabled() const {
    return buttonEnabled;
}

void Button::setEnabled(bool enabled) {
    buttonEnabled = enabled;
    // A button disabled in mid-press would otherwise keep its pressed look.
    if (!enabled) setPressed(false);
}

void Button::setPressed(bool pressed) {
    // A repeated call stops here; shading twice would take the darkened colour for the button's
    // own.
    if (std::exchange(buttonPressed, pressed) == pressed) return;
    const std::string& pressedPicture = pressedImage->getPicture();
    if (unshaded) {
        normalImage->setColor(*std::exchange(unshaded, std::nullopt));
    } else if (pressed && (pressedPicture.empty() || pressedPicture == normalImage->getPicture())) {
        unshaded = normalImage->getColor();
        normalImage->setColor(shaded(*unshaded));
    } else {
        normalImage->setVisible(!pressed);
        pressedImage->setVisible(pressed);
    }
}

Sprite* Button::getNormalImage() const {
    return normalImage.get();
}

Sprite* Button::getPressedImage() const {
    return pressedImage.get();
}

void Button::setNormalImage(std::string_view path) {
    // An empty path keeps the present picture, but the size is still taken from it.
    if (!path.empty()) normalImage->resetPicture(path);
    setContentSize(normalImage->getContentSize());
}

void Button::setPressedImage(std::string_view path) {
    if (!path.empty()) pressedImage->resetPicture(path);
}

void Button::setColor(Color color) {
    Node::setColor(color);
    // During a shaded press the new colour is parked too, so that the release brings it back and
    // not the old one.
    if (unshaded) unshaded = color;
    normalImage->setColor(unshaded ? shaded(color) : color);
    pressedImage->setColor(color);
}

void Button::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    normalImage->setOpacity(opacity);
    pressedImage->setOpacity(opacity);
}

}  // namespace engine
