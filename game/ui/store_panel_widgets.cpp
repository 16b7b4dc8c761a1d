/*
 * Makes the buttons, labels and sprites that the panels share, so that fonts, colours and node
 * names are the same everywhere they are used. The short overloads fill in defaults and pass on to
 * the fullest one, where the work is done. Most return the widget, so that a caller can go on
 * adjusting it in the same expression.
 */
#include "game/ui/store_panel.h"

namespace game {
namespace {

constexpr float kLowerTextSize = 24;

}  // namespace

Button* StorePanel::createButton(std::string_view picture) {
    return createButton(picture, picture);
}

Button* StorePanel::createButton(std::string_view normal, std::string_view pressed) {
    return Button::create(normal, pressed);
}

Button* StorePanel::createButtonWithTitle(std::string_view picture, std::string_view title, float size) {
    return createButtonWithTitle(picture, picture, title, size);
}

// A long title shrinks to the share kTitleRoom of the button's width. It is the child "lblTitle",
// by which it can be found and changed later.
Button* StorePanel::createButtonWithTitle(std::string_view normal, std::string_view pressed, std::string_view title,
                                          float size) {
    Button* button = createButton(normal, pressed);
    button->add(createLabel(title, size)
                    ->outline(kBlack, 2)
                    ->color(kWhite)
                    ->fitWidth(kTitleRoom * button->getContentSize().width),
                {.at = middleOf(button), .name = "lblTitle"});
    return button;
}

Label* StorePanel::addButtonLowerText(Node* button, std::string_view text, float size, Vec2 at, Color color) {
    return button->add(createLabel(text, size), {.at = at, .name = "lblLowerText", .color = color});
}

// Without a colour the text is white and has the fixed size kLowerTextSize; the overload with a
// colour uses the size it is given.
Label* StorePanel::addButtonLowerText(Node* button, std::string_view text, float /*size*/, Vec2 at) {
    return addButtonLowerText(button, text, kLowerTextSize, at, kWhite);
}

Label* StorePanel::addButtonLowerText(Node* button, std::string_view text, float size) {
    return addButtonLowerText(button, text, size, {middleOf(button).x, 16});
}

// Labels made here start centred and black, so light text needs a colour set afterwards.
Label* StorePanel::createLabel(std::string_view text, std::string_view font, float size) {
    return Label::create(text, font, size)->align(Align::Center)->color(kBlack);
}

Label* StorePanel::createLabel(std::string_view text, float size, bool bold) {
    return createLabel(text, kFontsPath + (bold ? "Georgia Bold.ttf" : "Georgia.ttf"), size);
}

Label* StorePanel::createHeadline(std::string_view text, float size, float outline) {
    return createLabel(text, kFontFile, size)->outline(kBlack, outline)->color(kWhite);
}

Label* StorePanel::addLabelShadow(Label* label) {
    return label->shadow(kBlack, {0.5F, -1}, 1);
}

// The colour to return to is read once, at this call, so call it while the sprite has its resting
// colour.
void StorePanel::highlightSprite(Node* sprite) {
    sprite->runAction(act::loop({act::tintTo(0.7F, {100, 100, 100}), act::tintTo(0.7F, sprite->getColor())}));
}

// Each round lasts 1.25 seconds and ends in white, whatever colour the button had before.
void StorePanel::pulseButton(Node* button) {
    button->runAction(act::loop({act::delay(0.25F), act::tintTo(0.5F, {150, 150, 150}), act::tintTo(0.5F, kWhite)}));
}

// `corner` is a fraction of the whole picture, while `window` is in the picture's own units. For a
// picture of 200 by 100, a corner of {0.25, 0.5} and a window of 50 by 40 cut the rectangle {50,
// 50, 50, 40}.
Sprite* StorePanel::cropImage(std::string_view picture, Vec2 corner, Size window, bool scaleToWidth) {
    Sprite* sprite = Sprite::create(picture);
    if (scaleToWidth) sprite->setScale(scaleForWidth(sprite, window.width));
    // Read before the rectangle is set, as the corner is measured on the whole picture.
    const Size whole = sprite->getPictureSize();
    sprite->setPictureRect({whole.width * corner.x, whole.height * corner.y, window.width, window.height});
    return sprite;
}

void StorePanel::addShader(Sprite* sprite, std::string_view name) {
    sprite->setShader(kImagesShadersPath + std::string(name) + ".fsh");
}

void StorePanel::resetShader(Sprite* sprite) {
    addShader(sprite, "plain");
}

}  // namespace game
