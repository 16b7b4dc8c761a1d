#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace test_support {

/// A label with text, or a button, that is not faded out: what a player must read or press.
[[nodiscard]] bool isReadable(const engine::Node& node);

/// Some ancestor of the node answers true.
template <class Test>
[[nodiscard]] bool isWithin(const engine::Node& node, Test isAncestor) {
    for (const engine::Node* ancestor = node.getParent(); ancestor != nullptr; ancestor = ancestor->getParent()) {
        if (isAncestor(*ancestor)) return true;
    }
    return false;
}

/// Some ancestor of the node is a T.
template <class T>
[[nodiscard]] bool isOn(const engine::Node& node) {
    return isWithin(node, [](const engine::Node& ancestor) { return dynamic_cast<const T*>(&ancestor) != nullptr; });
}

/// A button or sprite that draws that picture.
[[nodiscard]] bool showsPicture(const engine::Node& node, std::string_view file);

/// What a script would tap it by: a label's text, else a name, else the picture.
[[nodiscard]] std::string wordFor(const engine::Node& node);

/// The part of the node that is drawn, in the window: a label's text rather than its box, and what the scroll views
/// around it leave of it.
[[nodiscard]] engine::Rect drawnPart(const engine::Node& node);

/// The outer box holds the inner, but for a pixel's rounding of positions.
[[nodiscard]] bool holds(const engine::Rect& outer, const engine::Rect& inner);

/// One line that names the node and its corners in the window.
[[nodiscard]] std::string describe(const engine::Node& node, const engine::Rect& drawn);

}  // namespace test_support
