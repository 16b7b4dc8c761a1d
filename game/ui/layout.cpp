/*
 * Small helpers that size, fit and attach nodes for the game's screens. Layout points become
 * pixels through uiScale(), read from the application on each call, so nothing is cached here. The
 * fitting helpers build on scaleForWidth, which turns a wanted width into a scale. The add helpers
 * attach a child through a Placement, and the path helpers only join strings.
 */
#include "game/ui/layout.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/text/label.h"
#include "engine/widgets/menu.h"
#include "game/app/constants.h"
#include "game/app/game_app.h"
#include "game/body/product_body.h"
#include "game/data/resources.h"
#include "game/village/objects.h"

namespace game {
namespace {

constexpr std::string_view kHandName = "Arrow";

}  // namespace

float uiScale() {
    return app().uiScale;
}

Vec2 scaled(float x, float y) {
    return Vec2{x, y} * uiScale();
}

Size scaledSize(float width, float height) {
    return Size{width, height} * uiScale();
}

Vec2 middleOf(const Node* node) {
    return node->getContentSize().center();
}

// Divides by the unscaled content width, so the result replaces a node's scale instead of
// multiplying it: 300 over a 200 wide picture gives 1.5. An empty node gives 1, which avoids
// dividing by zero.
float scaleForWidth(const Node* node, float width) {
    const float own = node->getContentSize().width;
    return own > 0 ? width / own : 1;
}

void stretchTo(Node* node, Size size) {
    const float height = node->getContentSize().height;
    node->setScale(scaleForWidth(node, size.width), height > 0 ? size.height / height : 1);
}

void narrowTo(Node* node, float width) {
    if (node->getScaledSize().width > width) node->setScaleX(scaleForWidth(node, width));
}

float layoutWidth() {
    return frameSize().width / uiScale();
}

// The x scale must not be zero on entry, since the change is measured as a ratio. Only direct
// Label children are corrected; other children are squeezed along with the node.
void keepToRoom(Node* node, float room) {
    const float before = node->getScaleX();
    narrowTo(node, room * uiScale());
    const float share = node->getScaleX() / before;
    if (share == 1) return;
    for (Node* child : node->getChildren()) {
        auto* title = dynamic_cast<Label*>(child);
        if (title == nullptr) continue;
        title->setScaleX(title->getScaleX() / share);
        // With a content width of 400, a share of 0.75 and a title at scale 1, the limit is 0.92 *
        // 0.75 * 400 = 276. The y scale still holds the title's undistorted scale, so it converts
        // the limit to the title's own units.
        title->fitWidth(kTitleRoom * share * node->getContentSize().width / title->getScaleY());
    }
}

Sprite* addSprite(Node* parent, std::string_view picture, const Placement& placement) {
    return parent->add(Sprite::create(picture), placement);
}

Label* addOnBadge(Sprite* badge, Label* caption, float share, Placement placement) {
    const Rect art = badge->getDrawnRect();
    const Size ink = caption->inkSize();
    // The corners of the ink stand on the ellipse of that share of the drawing, which a round badge holds. A badge
    // whose picture is missing leaves the caption as it is.
    const bool drawn = art.width > 0 && art.height > 0;
    // Full sizes serve as well as halves, because the factor of two cancels. Ink of 80 by 60 on a
    // 100 by 100 drawing with share 0.5 gives hypot(1.6, 1.2) = 2, so the caption is drawn at half
    // its scale.
    const float reach = drawn ? std::hypot(ink.width / (share * art.width), ink.height / (share * art.height)) : 0;
    placement.at = art.center();
    // Scaled rather than set smaller, so that the outline thins with the letters.
    placement.scale = placement.scale.value_or(1) * (reach > 1 ? 1 / reach : 1);
    return badge->add(caption, placement);
}

Button* addButton(Node* parent, Button* button, Placement placement, Button::Callback onPress) {
    // The exchange moves the z out of the placement, so the menu carries it among the parent's
    // children and the button is added to the menu without one.
    Menu* menu = parent->add(Menu::create(), {.at = Vec2{}, .z = std::exchange(placement.z, std::nullopt)});
    if (onPress) button->onPress(std::move(onPress));
    return menu->add(button, placement);
}

ProductBody* addDecoration(Node* parent, int bodyId, const Placement& placement) {
    ProductBody* body =
        parent->add(ProductBody::create(bodyId, 1, false, kReplaceSkeletalAnimationOtherPath), placement);
    body->startNewAnimation(0);
    return body;
}

void addTutorialHand(Node* parent, Vec2 at, int z, float scale) {
    // The name check makes repeated calls harmless, and removeTutorialHand finds the hand by the
    // same name.
    if (parent == nullptr || parent->getChildByName(kHandName) != nullptr) return;
    Objects::highlightTutorialArrow(addSprite(parent, kReplaceStoreProductUpdatePath + "hand.png",
                                              {.at = at, .scale = scale, .z = z, .name = kHandName, .rotation = 90}));
}

void removeTutorialHand(Node* parent) {
    if (parent != nullptr) parent->removeChildByName(kHandName);
}

void playSound(std::string_view file) {
    audio().playEffect(kReplaceSoundPath + std::string(file));
}

std::string elementFlag(int element) {
    return kReplaceElementFlagPath + "element-flag-" + std::to_string(element) + ".png";
}

std::string resourceIcon(AnyResourceId resource) {
    if (resource.is(ResourceId::Experience)) return kImagesResourceBarPath + "star.png";
    return kImagesResourceBarPath + Resources::sharedManager().getResourceInfo(resource).res_name + ".png";
}

}  // namespace game
