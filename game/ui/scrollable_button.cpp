/*
 * Implements a button that can sit in a list or map without blocking its scrolling. A touch is
 * claimed in press, watched in follow and completed in lift, which runs the callback. Every way of
 * letting go passes through release, which resets the holding flag, the shared held button and the
 * picture together.
 */
#include "game/ui/scrollable_button.h"

#include "game/ui/store_panel.h"
#include "game/village/objects.h"

namespace game {
namespace {

/// A press becomes a drag with one move this long, or once it has strayed this far from where it began.
constexpr float kFlickDistance = 10;
constexpr float kStrayDistance = 20;

// Kept once for the whole application, so that all these buttons share it. The reference is weak
// and does not own the button.
struct Finger {
    Weak<ScrollableButton> heldButton;
};

Weak<ScrollableButton>& heldButton() {
    return GameApp::shared<Finger>().heldButton;
}

}  // namespace

ScrollableButton* ScrollableButton::create(std::string_view picture) {
    return create(picture, picture);
}

ScrollableButton* ScrollableButton::create(std::string_view normal, std::string_view pressed) {
    return build<ScrollableButton>(normal, pressed);
}

ScrollableButton* ScrollableButton::create(std::string_view picture, std::string_view title, float size) {
    return create(picture, picture, title, size);
}

ScrollableButton* ScrollableButton::create(std::string_view normal, std::string_view pressed, std::string_view title,
                                           float size) {
    ScrollableButton* button = create(normal, pressed);
    button->add(StorePanel::createLabel(title, size), {.name = "lblTitle"});
    return button;
}

bool ScrollableButton::init(std::string_view normal, std::string_view pressed) {
    normalImage = normal;
    pressedImage = pressed;
    // Decided once, from the two pictures given here. A later setImage does not change whether a
    // press tints.
    tintOnPress = normal == pressed;
    imageSprite = addSprite(this, normal);
    normalColor = imageSprite->getColor();
    setContentSize(imageSprite->getContentSize());
    listenToTouches({.began = [this](const Touch& touch) { return press(touch); },
                     .moved = [this](const Touch& touch) { follow(touch); },
                     .ended = [this](const Touch&) { lift(); },
                     .cancelled = [this](const Touch&) { release(); }});
    return true;
}

ScrollableButton* ScrollableButton::setCallback(Callback newCallback) {
    callback = std::move(newCallback);
    return this;
}

// A normal picture is shown at once, while a pressed one waits for the next press.
void ScrollableButton::setImage(std::string_view picture, State state) {
    if (state == State::Pressed) {
        pressedImage = picture;
    } else {
        normalImage = picture;
        imageSprite->setPicture(picture);
    }
}

// A button that leaves the scene while held must free the shared slot, or the other buttons would
// keep refusing presses.
void ScrollableButton::onExit() {
    release();
}

bool ScrollableButton::anyButtonPressed() {
    return static_cast<bool>(heldButton());
}

bool ScrollableButton::press(const Touch& touch) {
    // The clipping test refuses touches on a part of the button that is cut from view.
    if (!Objects::checkSpriteTouch(imageSprite, touch.position) || isClippedAt(touch.position)) return false;
    if (anyButtonPressed()) return false;
    imageSprite->setPicture(pressedImage);
    if (tintOnPress) imageSprite->setColor(pressedColor);
    holding = true;
    heldButton() = this;
    return true;
}

void ScrollableButton::follow(const Touch& touch) {
    // At a UI scale of 2, a single move of 20 pixels or a distance of 40 from the start counts as
    // a drag. The second test catches slow drags made of short moves.
    const bool dragged = (touch.position - touch.previous).length() >= kFlickDistance * uiScale() ||
                         (touch.position - touch.start).length() >= kStrayDistance * uiScale();
    if (dragged) release();
}

void ScrollableButton::lift() {
    // After a drag the touch still ends here, but follow has already cleared the flag, so the
    // callback does not run.
    if (!holding) return;
    // The callback often removes this button or gives it a new callback, so let go first and call a copy.
    release();
    if (const Callback pressed = callback) pressed(this);
}

void ScrollableButton::release() {
    // The guard makes repeated calls harmless. It also stops a button that is not held from
    // clearing the slot of another that is, for example when it leaves the scene.
    if (!std::exchange(holding, false)) return;
    heldButton() = {};
    imageSprite->setPicture(normalImage);
    if (tintOnPress) imageSprite->setColor(normalColor);
}

}  // namespace game
