/*
 * Finds the nodes that a Target means in the running scene, judges whether a finger could reach
 * them, and scrolls towards those it cannot. The searches start from shownMatches, whose draw
 * order they read backwards so that the topmost node comes first. Reaching is judged at a single
 * point, which must lie in the window and not be clipped there. Scrolling moves the views of the
 * live scene, so an aim point taken before it may be out of date afterwards.
 */
#include "tests/support/scene_search.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/table_view.h"

namespace test_support {
namespace {

using namespace engine;

Rect window() {
    return {0, 0, frameSize().width, frameSize().height};
}

bool isReachable(const Node& node, Vec2 point) {
    return window().contains(point) && !node.isClippedAt(point);
}

}  // namespace

// The face must be a direct child: a sprite at position zero with exactly the node's content size.
// With no such child, the node stands for itself.
const Node& faceOf(const Node& node) {
    const std::vector<Node*> children = node.getChildren();
    const auto face = std::ranges::find_if(children, [&](const Node* child) {
        return dynamic_cast<const Sprite*>(child) != nullptr && child->getPosition() == Vec2{} &&
               child->getContentSize() == node.getContentSize();
    });
    return face != children.end() ? **face : node;
}

ScrollView* scrollViewAround(const Node& node) {
    for (Node* ancestor = node.getParent(); ancestor != nullptr; ancestor = ancestor->getParent()) {
        if (auto* view = dynamic_cast<ScrollView*>(ancestor)) return view;
    }
    return nullptr;
}

namespace {

/// Along the view's axis and within its limits. False when it did not move.
bool scrollBy(ScrollView& view, Vec2 way) {
    const Vec2 before = view.getContentOffset();
    Vec2 offset = before;
    if (view.getDirection() == ScrollView::Direction::Horizontal) {
        offset.x = std::clamp(offset.x + way.x, view.getMinOffset().x, view.getMaxOffset().x);
    } else {
        offset.y = std::clamp(offset.y + way.y, view.getMinOffset().y, view.getMaxOffset().y);
    }
    view.setContentOffset(offset);
    // Compares the clamped offset with the old one, so a view already at its limit gives false,
    // which ends the loop in searchList.
    return offset != before;
}

bool searchList(TableView& table, const Target& target) {
    constexpr float kAllTheWay = 1e9F;
    const Vec2 before = table.getContentOffset();
    // Half a page makes the stops overlap: a list 400 high moves by 200, so a row cut at the edge
    // of one stop lies further in at the next.
    const Vec2 halfPage{-table.getContentSize().width / 2, table.getContentSize().height / 2};
    scrollBy(table, {kAllTheWay, -kAllTheWay});
    do {
        if (!shownMatches(target.within(&table)).empty()) return true;
    } while (scrollBy(table, halfPage));
    table.setContentOffset(before);
    return false;
}

std::vector<Node*> topmostFirst(const std::vector<Node*>& inDrawOrder) {
    return {inDrawOrder.rbegin(), inDrawOrder.rend()};
}

}  // namespace

std::vector<Node*> shownMatches(const Target& target) {
    std::vector<Node*> matches;
    Engine::current().getOverlay()->getParent()->visit([&](Node& node) {
        if (target.matches(node) && node.isShown()) matches.push_back(&node);
    });
    return matches;
}

Vec2 aimPoint(const Node& node) {
    return faceOf(node).getWorldBounds().center();
}

bool isOnScreen(const Node& node) {
    const Rect bounds = faceOf(node).getWorldBounds();
    if (isReachable(node, bounds.center())) return true;
    Rect seen = bounds.intersection(window());
    // A node from x -300 to 100 has its middle outside the window, but gets a second chance at 50,
    // the middle of the part that remains.
    if (const ScrollView* view = scrollViewAround(node)) seen = seen.intersection(view->getWorldBounds());
    return seen.width > 0 && seen.height > 0 && isReachable(node, seen.center());
}

Node* reachableMatch(const Target& target) {
    const std::vector<Node*> matches = shownMatches(target);
    for (Node* node : topmostFirst(matches)) {
        if (isReachable(*node, aimPoint(*node))) return node;
    }
    return nullptr;
}

void scrollMatchIntoView(const Target& target) {
    const std::vector<Node*> matches = shownMatches(target);
    for (const Node* node : topmostFirst(matches)) {
        if (ScrollView* view = scrollViewAround(*node)) {
            // A point at x 900 in a view 600 wide gives 300 - 900 = -600, the shift that brings it
            // to the middle.
            scrollBy(*view, view->getContentSize().center() - view->toLocal(aimPoint(*node)));
            return;
        }
    }
}

void searchLists(const Target& target) {
    const std::vector<Node*> tables =
        shownMatches({"a list", [](const Node& node) {
                          return dynamic_cast<const TableView*>(&node) != nullptr && isOnScreen(node);
                      }});
    for (Node* table : topmostFirst(tables)) {
        if (searchList(static_cast<TableView&>(*table), target)) return;
    }
}

}  // namespace test_support
