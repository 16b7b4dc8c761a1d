#pragma once

#include "engine/scene/node.h"

namespace test_support {

// What a screen draws together, and the places where its rules lay one thing on another: shared by the checks of
// what lies on what.

/// A label with text.
[[nodiscard]] bool isText(const engine::Node& node);
/// What a finger presses, and the bars that fill.
[[nodiscard]] bool isControl(const engine::Node& node);
/// A caption or an icon drawn as part of a button is judged with its button.
[[nodiscard]] bool isPartOfAControl(const engine::Node& node);
/// The outermost control that holds the node, or the node itself: a node's own parts are one thing with it.
[[nodiscard]] const engine::Node& thingOf(const engine::Node& node);

/// A screen of its own, drawn over what lies beneath it: a panel, a dialog, the campaign hub, the daily bonus's
/// claim window, the tavern's drawer of creatures, or what the platform shows over the game.
[[nodiscard]] bool isLayer(const engine::Node& node);
/// The nearest layer that holds the node; outside every layer, what the scene holds it in: the HUD or the village.
[[nodiscard]] const engine::Node* layerOf(const engine::Node& node);
/// Two nodes are judged together when they share a layer, or when the HUD draws the upper over a pop-up, one that
/// dims what lies beneath it so that the player sees only the pop-up.
[[nodiscard]] bool areDrawnTogether(const engine::Node& lower, const engine::Node& upper);

/// The game's rules lay one on the other, whichever is drawn first.
[[nodiscard]] bool isPlacedOnEachOther(const engine::Node& one, const engine::Node& other);

/// The badge, tile or frame drawn for a text: its parent, or the picture that its parent holds over its whole box,
/// when that is seen with the text's middle well inside it. A text hung on an icon's edge is the icon's caption, not
/// its content. Null without one.
[[nodiscard]] const engine::Node* badgeOf(const engine::Node& text);

}  // namespace test_support
