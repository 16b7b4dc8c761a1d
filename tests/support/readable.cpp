/*
 * Tells what a player sees of a node: whether it is to be read or pressed, what to call it, and
 * which part of it shows in the window. Labels are judged by their text, and other nodes by the
 * face that `faceOf` finds for them.
 */
#include "tests/support/readable.h"

#include <fmt/core.h>

#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "tests/support/scene_search.h"

namespace test_support {

using namespace engine;

bool isReadable(const Node& node) {
    if (node.getOpacity() == 0) return false;
    // A label is decided here either way, so an empty one is not readable.
    if (const auto* label = dynamic_cast<const Label*>(&node)) return !label->getText().empty();
    return dynamic_cast<const Button*>(&node) != nullptr;
}

bool showsPicture(const Node& node, std::string_view file) {
    if (const auto* button = dynamic_cast<const Button*>(&node)) {
        // Matching the end lets a test give a bare file name without its folder.
        return button->getNormalImage() != nullptr && button->getNormalImage()->getPicture().ends_with(file);
    }
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite != nullptr && sprite->getPicture().ends_with(file);
}

std::string wordFor(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->getText();
    if (!node.getName().empty()) return node.getName();
    if (const auto* button = dynamic_cast<const Button*>(&node); button != nullptr && button->getNormalImage()) {
        return button->getNormalImage()->getPicture();
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->getPicture();
    const Node& face = faceOf(node);
    // A node that is its own face ends the search with an empty word; without this test the call
    // would repeat for ever.
    return &face != &node ? wordFor(face) : std::string{};
}

namespace {

/// A label's box may be far wider than its text.
Rect worldBounds(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        return label->getWorldTransform().apply(label->getTextRect());
    }
    return faceOf(node).getWorldBounds();
}

}  // namespace

Rect drawnPart(const Node& node) {
    Rect drawn = worldBounds(node);
    // Scroll views may be nested, and each one outwards cuts away more of the node.
    for (const ScrollView* view = scrollViewAround(node); view != nullptr; view = scrollViewAround(*view)) {
        drawn = drawn.intersection(view->getWorldBounds());
    }
    return drawn;
}

bool holds(const Rect& outer, const Rect& inner) {
    constexpr float kRounding = 1;
    // The slack applies to each side: against an outer right edge at 100, an inner one at 101
    // still fits and one at 102 does not.
    return inner.x >= outer.x - kRounding && inner.y >= outer.y - kRounding &&
           inner.right() <= outer.right() + kRounding && inner.top() <= outer.top() + kRounding;
}

std::string describe(const Node& node, const Rect& drawn) {
    return fmt::format("\"{}\" from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", wordFor(node), drawn.x, drawn.y,
                       drawn.right(), drawn.top());
}

}  // namespace test_support
