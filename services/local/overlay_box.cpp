/*
 * Draws modal boxes on the engine's overlay out of coloured strips and labels. The open call dims
 * the screen, takes the touches and makes a scaled card; everything added later becomes a child of
 * that card, so its coordinates need no scaling. A box does not close itself when a button is
 * pressed: the button's callback has to remove it.
 */
#include "services/local/overlay_box.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/scene/color_layer.h"
#include "engine/text/label.h"

namespace services {
namespace {

using namespace engine;

constexpr std::string_view kFont = "fonts/PoetsenOne-Regular.ttf";
constexpr Size kLayoutFrame{960, 720};
constexpr Size kButtonSize{190, 56};
constexpr Color kCard{38, 35, 66};
constexpr Color kCardEdge{104, 98, 160};
constexpr Color kPressedCaption{190, 190, 190};
constexpr int kDimOpacity = 190;

/// A rectangle with round corners, stacked from strips.
Node* roundedRectangle(Size size, float radius, Color color) {
    Node* shape = Node::create();
    shape->setContentSize(size);
    // Each pass lays one strip at the bottom and its mirror image at the top. The last pass makes
    // a strip tall enough to fill the middle; with radius 0 it is the only one.
    for (float rise = 0; rise <= radius; ++rise) {
        const float below = std::max(radius - rise - 0.5F, 0.0F);
        // Pythagoras at the middle of the strip: for radius 20, the lowest strip has below = 19.5
        // and is inset by about 15.6 on each side.
        const float inset = radius - std::sqrt(radius * radius - below * below);
        const Size strip{size.width - 2 * inset, rise + 1 > radius ? size.height - 2 * rise : 1};
        shape->add(ColorLayer::create(color, kOpaque, strip), {.at = Vec2{inset, rise}});
        shape->add(ColorLayer::create(color, kOpaque, strip), {.at = Vec2{inset, size.height - rise - strip.height}});
    }
    return shape;
}

}  // namespace

Node& overlay() {
    return *Engine::current().getOverlay();
}

OverlayBox* OverlayBox::open(std::string_view title, Size size) {
    auto* box = overlay().add(make<OverlayBox>());
    box->add(ColorLayer::create(kBlack, kDimOpacity));
    // Claiming every touch that reaches the box keeps it from what lies beneath.
    box->listenToTouches({.swallows = true, .began = [](const Touch&) { return true; }});

    const Size frame = frameSize();
    // The smaller ratio keeps the whole layout frame visible: a 1920 by 1080 frame gives 1.5, not
    // 2.
    const float scale = std::min(frame.width / kLayoutFrame.width, frame.height / kLayoutFrame.height);
    box->card = box->add(Node::create(), {.at = frame.center(), .scale = scale, .anchor = kAnchorCenter});
    box->card->setContentSize(size);
    // This larger rectangle under the card leaves a rim 2 units wide; its radius is larger by the
    // same 2.
    box->addShape({-2, -2, size.width + 4, size.height + 4}, 22, kCardEdge);
    box->addShape({0, 0, size.width, size.height}, 20, kCard);
    box->addText(title, 32, kText, {size.width / 2, size.height - 42});
    return box;
}

Label* OverlayBox::addText(std::string_view text, float fontSize, Color color, Vec2 at) {
    return card->add(Label::create(text, kFont, fontSize)->color(color), {.at = at});
}

Node* OverlayBox::addShape(const Rect& area, float cornerRadius, Color color) {
    return card->add(roundedRectangle(area.size(), cornerRadius, color), {.at = area.origin()});
}

void OverlayBox::addButton(std::string_view caption, Color color, Vec2 at, std::function<void()> onPress) {
    // Buttons are placed by their centre: {410, 58} puts the corner at {315, 30}.
    const Vec2 corner = at - kButtonSize.center();
    Node* button = addShape({corner.x, corner.y, kButtonSize.width, kButtonSize.height}, 14, color);
    Label* label = button->add(Label::create(caption, kFont, 26), {.at = kButtonSize.center()});

    // Serves both began and moved; on began, the result tells whether the button takes the touch.
    const auto follow = [button, label](const Touch& touch) {
        const bool over = button->getWorldBounds().contains(touch.position);
        label->setColor(over ? kPressedCaption : kWhite);
        return over;
    };
    const auto release = [follow, label, onPress = std::move(onPress)](const Touch& touch) {
        const bool over = follow(touch);
        // The colour is reset before the callback, which may remove the box and this label with
        // it. Releasing outside the button does not call it.
        label->setColor(kWhite);
        if (over) onPress();
    };
    button->listenToTouches(
        {.swallows = true, .began = follow, .moved = follow, .ended = release, .cancelled = [label](const Touch&) {
             label->setColor(kWhite);
         }});
}

}  // namespace services
