#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/button.h"
#include "game/app/ids.h"
#include "game/app/prelude.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class ProductBody;

/// The factor from layout points to window pixels.
[[nodiscard]] float uiScale();

/// An offset or a size given in layout points.
[[nodiscard]] Vec2 scaled(float x, float y);
[[nodiscard]] Size scaledSize(float width, float height);

/// The middle of a node's content, where a caption of its own goes.
[[nodiscard]] Vec2 middleOf(const Node* node);

/// The uniform scale at which a node is that wide.
[[nodiscard]] float scaleForWidth(const Node* node, float width);
/// Scales the node's two axes apart, so that it covers that size.
void stretchTo(Node* node, Size size);
/// Narrows the node along x alone, when it is wider than that.
void narrowTo(Node* node, float width);

/// The window's width in layout points: 1024 on the narrowest layouts.
[[nodiscard]] float layoutWidth();
/// A title's share of its button, which leaves room for the rounded ends.
constexpr float kTitleRoom = 0.92F;
/// Draws a picture or a button no wider than the room it has, in layout points, narrowing it along x alone; where
/// the layout gives it the room, it keeps its own width. A title on a button keeps its letters' shape and fits the
/// narrower button.
void keepToRoom(Node* node, float room);

Sprite* addSprite(Node* parent, std::string_view picture, const Placement& placement = {});

/// Adds a number or a short word in the middle of what a badge's picture draws, which is less than its box where the
/// picture has a transparent margin, with the letters and their outline within the ellipse of that share of the
/// drawing, which a round badge holds inside its rim. The caption is fitted as it is added, so it keeps its text.
Label* addOnBadge(Sprite* badge, Label* caption, float share, Placement placement = {});

/// Adds a button in a menu of its own. The menu stands at the parent's origin and takes the placement's z.
Button* addButton(Node* parent, Button* button, Placement placement, Button::Callback onPress = {});

/// Adds one of the animated decorations, such as a building's smoke, looping its first sequence.
ProductBody* addDecoration(Node* parent, int bodyId, const Placement& placement = {});

/// Adds the animated tutorial hand, named "Arrow" and pointing left, unless the parent has one.
void addTutorialHand(Node* parent, Vec2 at, int z = 1, float scale = 1);
void removeTutorialHand(Node* parent);

/// Plays an effect of the general sound folder, such as "click.mp3".
void playSound(std::string_view file);

/// The picture of an element's flag.
[[nodiscard]] std::string elementFlag(int element);

/// The icon of a resource, or the star for experience.
[[nodiscard]] std::string resourceIcon(AnyResourceId resource);

}  // namespace game
