#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/widgets/scroll_view.h"
#include "tests/support/target.h"

namespace test_support {

/// The nodes of the running scene and its overlay that match and are not hidden, in draw order. They may lie outside
/// the window.
[[nodiscard]] std::vector<engine::Node*> shownMatches(const Target& target);

/// What the node shows: itself, or the picture that some buttons hang around their origin instead of over their
/// content.
[[nodiscard]] const engine::Node& faceOf(const engine::Node& node);

/// The nearest scroll view that holds the node, or null.
[[nodiscard]] engine::ScrollView* scrollViewAround(const engine::Node& node);

/// Where a finger would aim: the middle of what the node shows, in the window.
[[nodiscard]] engine::Vec2 aimPoint(const engine::Node& node);

/// Some of the node lies in the window and is not clipped away.
[[nodiscard]] bool isOnScreen(const engine::Node& node);

/// The topmost match whose aim point a finger can reach; null without one.
[[nodiscard]] engine::Node* reachableMatch(const Target& target);

/// Moves the scroll view that holds a match so that it is in the middle, as far as the limits allow.
void scrollMatchIntoView(const Target& target);

/// Pages through the lists on screen, topmost first, until a match exists. A list without one is put back.
void searchLists(const Target& target);

}  // namespace test_support
