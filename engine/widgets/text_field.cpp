/*
 * Edits a line of text at its end, using a label for the text, a placeholder for when it is empty
 * and a blinking caret. A finished touch claims the keyboard, which then calls back to insert,
 * erase or report its loss. Edits build a new string and pass it to `setText`, which lays out all
 * three parts; the handler is told afterwards. Calling `setText` directly sends no event.
 */
#include "engine/widgets/text_field.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/input/input.h"
#include "engine/scene/color_layer.h"
#include "engine/text/label.h"

namespace engine {
namespace {

constexpr int kPlaceholderOpacity = 150;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5F;
/// Room around the placeholder that still takes a click, in font sizes.
constexpr float kMargin = 0.4F;

bool isControl(char byte) {
    // Cast to unsigned because, where char is signed, the bytes of non-ASCII UTF-8 characters are
    // negative and would pass for control characters.
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f';
}

// In UTF-8, each byte of a character after its first has the top bits 10.
bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

}  // namespace

TextField* TextField::create(std::string_view placeholder, std::string_view fontPath, float fontSize) {
    return build<TextField>(placeholder, fontPath, fontSize);
}

bool TextField::init(std::string_view placeholderText, std::string_view fontPath, float fontSize) {
    setAnchor(kAnchorCenter);
    placeholder = add(Label::create(placeholderText, fontPath, fontSize), {.opacity = kPlaceholderOpacity});
    label = add(Label::create("", fontPath, fontSize));
    caret = add(ColorLayer::create(kWhite, kOpaque, {kCaretWidth, fontSize}), {.visible = false});
    const Size text = placeholder->getContentSize();
    const float margins = 2 * kMargin * fontSize;
    // Comes after the three parts are made, since it lays them out through `setText`. At a font
    // size of 20 the margins add 16 to each dimension.
    setFieldSize({text.width + margins, std::max(text.height, fontSize) + margins});
    listenToTouches({
        .swallows = true,
        .began = [this](const Touch& touch) { return isShown() && containsWorldPoint(touch.position); },
        .ended = [this](const Touch&) { takeKeyboard(); },
    });
    return true;
}

TextField* TextField::onEvent(Callback callback) {
    handler = std::move(callback);
    return this;
}

const std::string& TextField::getText() const {
    return label->getText();
}

void TextField::setText(std::string_view text) {
    label->setText(text);
    placeholder->setVisible(getText().empty());

    const Vec2 middle = getContentSize().center();
    const float room = getContentSize().width;
    const float width = label->getContentSize().width;
    // Text that is too wide shrinks to fit, so 250 in a room of 200 is scaled by 0.8; shorter text
    // is never enlarged.
    label->place({.at = middle, .scale = width > room ? room / width : 1});
    placeholder->setPosition(middle);
    // Needs the label's final place and scale. In an empty field the caret stands just left of the
    // placeholder.
    const float caretX = getText().empty() ? placeholder->getBounds().x - kCaretWidth : label->getBounds().right();
    caret->setPosition({caretX, middle.y - caret->getContentSize().height / 2});
}

void TextField::setFieldSize(Size size) {
    setContentSize(size);
    // A copy, since `getText` refers to the label's own string, which `setText` is about to
    // replace.
    setText(std::string(getText()));
}

void TextField::setColor(Color color) {
    Node::setColor(color);
    for (Node* part : std::initializer_list<Node*>{placeholder, label, caret}) part->setColor(color);
}

void TextField::takeKeyboard() {
    // A second tap on the field that has the keyboard sends no further event.
    if (input().getKeyboardOwner() == this) return;
    input().giveKeyboard(this, {.insert = [this](std::string_view typed) { insert(typed); },
                                .erase = [this] { eraseLast(); },
                                .lost =
                                    [this] {
                                        showCaret(false);
                                        notify(Event::LostKeyboard);
                                    }});
    showCaret(true);
    notify(Event::GotKeyboard);
}

void TextField::insert(std::string_view typed) {
    std::string text = getText();
    std::ranges::remove_copy_if(typed, std::back_inserter(text), isControl);
    // Input made up only of control characters, such as a line break, changes nothing and sends no
    // event.
    if (text == getText()) return;
    setText(text);
    notify(Event::Inserted);
}

void TextField::eraseLast() {
    std::string text = getText();
    if (text.empty()) return;
    while (text.size() > 1 && continuesCharacter(text.back())) text.pop_back();
    // Removes the character's first byte, once the loop has taken those after it: "é" is C3 A9, so
    // A9 goes there and C3 here.
    text.pop_back();
    setText(text);
    notify(Event::Deleted);
}

void TextField::showCaret(bool shown) {
    caret->setVisible(shown);
    // Stops the old blinking in both cases; a hidden caret would otherwise reappear, and one shown
    // anew starts a full interval.
    caret->unscheduleAll();
    if (shown) caret->schedule("blink", kBlinkSeconds, [this] { caret->setVisible(!caret->isVisible()); });
}

void TextField::notify(Event event) {
    // Calls a copy, so that the handler may replace itself through `onEvent` while it runs.
    if (const Callback callback = handler) callback(this, event);
}

}  // namespace engine
