#include "tests/support/window_edge.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "game/campaign/sim_auto_reward.h"
#include "game/campaign/uko_map_fight.h"
#include "game/devtools/product_anim_test.h"
#include "tests/support/readable.h"
#include "tests/support/scene_search.h"

namespace test_support {
namespace {

using namespace engine;

/// Rounding of positions and of glyph boxes.
constexpr float kSlack = 1;

/// Places that the game's own rules fix, and that pass the edge of the narrowest layouts (1024 points wide).
const std::array<bool (*)(const Node&), 4> kPlacedPastTheEdge{
    // The idle reward's caption is left-aligned in a box 400 points wide whose middle is 320 points left of the
    // window's: its text begins 520 points left of the middle.
    [](const Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        return label != nullptr && label->getText() == "Auto Battle" && isOn<game::SimAutoReward>(node);
    },
    // On the hub's display the opponent stands 350 points right of the middle, a blow pushes it 80 further, and its
    // damage number drifts 80 more.
    [](const Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        return label != nullptr && label->getText().starts_with('-') && isOn<game::UKOMapFight>(node);
    },
    // The mirrored arrow back to the previous creature stands 500 points left of the middle, on the creature's
    // detail and on the fusion panel.
    [](const Node& node) { return showsPicture(node, "next_arrow.png") && node.getScaleX() < 0; },
    // The developer's viewer keeps its controls 420 to 520 points either side of the middle: all but the creatures.
    [](const Node& node) {
        return isOn<game::ProductAnimTest>(node) &&
               !isWithin(node, [](const Node& ancestor) { return ancestor.getName() == "productMenu"; });
    },
};

bool isPlacedPastTheEdge(const Node& node) {
    return std::ranges::any_of(kPlacedPastTheEdge, [&](const auto& rule) { return rule(node); });
}

bool crossesTheEdge(const Rect& drawn) {
    const Size window = frameSize();
    const Rect inside = drawn.intersection({0, 0, window.width, window.height});
    const bool seen = inside.width > 0 && inside.height > 0;
    const bool whole = drawn.x >= -kSlack && drawn.y >= -kSlack && drawn.right() <= window.width + kSlack &&
                       drawn.top() <= window.height + kSlack;
    return seen && !whole;
}

}  // namespace

std::vector<std::string> cutByTheWindow() {
    const std::vector<Node*> readable = shownMatches({"a label or a button", isReadable});
    std::vector<std::string> cut;
    for (const Node* node : readable) {
        const Rect drawn = drawnPart(*node);
        if (!crossesTheEdge(drawn) || isPlacedPastTheEdge(*node)) continue;
        cut.push_back(describe(*node, drawn));
    }
    return cut;
}

}  // namespace test_support
