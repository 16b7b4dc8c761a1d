#include "tests/support/covered.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/widgets/button.h"
#include "tests/support/coverage.h"
#include "tests/support/layer_rules.h"
#include "tests/support/readable.h"
#include "tests/support/scene_search.h"

namespace test_support {
namespace {

using namespace engine;

/// A glyph's pixel counts from this much ink on. Its soft edge, where less than half of a pixel is inked, may lie on a
/// rim or under a neighbour's picture: no reader sees the letter's shape change.
constexpr int kInk = 128;
/// A badge or tile draws a rim around its inside, this share of its picture's shorter side, which its text keeps off.
constexpr float kRimShare = 0.1F;
/// Rounding of positions. Two nodes whose middles are this near, one holding the other, are laid on each other.
constexpr float kSlack = 1;

struct Judged {
    const Node* node;
    /// The indices of the quads that it draws itself: a text's glyphs, or a control's face and icons.
    std::vector<std::size_t> quads;
};

/// The text or control that draws the quad's pixels as its own, if it is judged.
std::optional<std::size_t> ownerOf(const Node& drawer, const std::unordered_map<const Node*, std::size_t>& judged) {
    if (const auto text = judged.find(&drawer); text != judged.end()) return text->second;
    if (isText(drawer)) return std::nullopt;
    for (const Node* node = &drawer; node != nullptr; node = node->getParent()) {
        if (const auto control = judged.find(node); control != judged.end() && isControl(*node)) return control->second;
    }
    return std::nullopt;
}

/// One control laid on another as its new face, such as a node that opens over the locked one, or a creature put
/// into its slot: both stand on one middle, and one holds the other.
bool isLaidOn(const Node& one, const Node& other) {
    if (!isControl(one) || !isControl(other)) return false;
    const Rect first = drawnPart(one);
    const Rect second = drawnPart(other);
    const Vec2 apart = first.center() - second.center();
    return std::abs(apart.x) <= kSlack && std::abs(apart.y) <= kSlack && (holds(first, second) || holds(second, first));
}

/// What the node draws, in the window, whatever clips it.
Rect drawnBox(const Node& thing, const Coverage& coverage) {
    std::optional<Rect> box;
    for (const DrawnQuad& quad : coverage.quads()) {
        if (quad.node->isWithin(&thing)) box = box ? joined(*box, boundsOf(quad)) : boundsOf(quad);
    }
    return box.value_or(thing.getWorldBounds());
}

/// A picture drawn within a control's face is part of its look: its icon, its marks, the creature on its card.
bool isLaidWithin(const Node& upper, const Node& control, const Coverage& coverage) {
    return holds(faceOf(control).getWorldBounds(), drawnBox(thingOf(upper), coverage));
}

/// Whether what the upper draws over the judged node is a fault: not its own part, drawn with it, and not placed so
/// by the game's rules. A text laid on a control is its caption, and one across its edge is judged by their boxes.
bool mayNotCover(const Node& judged, const Node& upper, const Coverage& coverage) {
    if (isControl(judged) && (isText(upper) || isLaidWithin(upper, judged, coverage))) return false;
    const Node& judgedThing = thingOf(judged);
    const Node& upperThing = thingOf(upper);
    const bool oneThing = upperThing.isWithin(&judgedThing) || judgedThing.isWithin(&upperThing);
    return !oneThing && !isLaidOn(judgedThing, upperThing) && areDrawnTogether(judged, upper) &&
           !isPlacedOnEachOther(judged, upper) && !isPlacedOnEachOther(judgedThing, upperThing);
}

/// The badge's own quads: its picture, or a button's face.
std::vector<QuadAlpha> quadsOf(const Node& badge, const Coverage& coverage) {
    const bool button = dynamic_cast<const Button*>(&badge) != nullptr;
    std::vector<QuadAlpha> own;
    for (DrawnQuad quad : coverage.quads()) {
        if (quad.node == &badge || (button && quad.node->isWithin(&badge) && !isText(*quad.node))) {
            // A list's edge cuts off a text and its badge alike; the badge is judged by its whole picture.
            constexpr float kEverywhere = std::numeric_limits<float>::max() / 4;
            quad.clip = {-kEverywhere, -kEverywhere, 2 * kEverywhere, 2 * kEverywhere};
            own.emplace_back(quad);
        }
    }
    return own;
}

/// How far a text keeps inside the badge's opaque pixels: a small badge's rim. A button's title keeps to its own
/// share of the button, and a window or a screen holds its texts well inside anyway.
float rimOf(const Node& badge) {
    const Rect whole = faceOf(badge).getWorldBounds();
    if (dynamic_cast<const Button*>(&badge) != nullptr || whole.width >= frameSize().width / 4) return 0;
    return kRimShare * std::min(whole.width, whole.height);
}

/// The badge is opaque at the point and all around it as far as its rim.
bool isWithinBadge(Vec2 point, const std::vector<QuadAlpha>& badge, float rim) {
    const float slant = rim * std::numbers::sqrt2_v<float> / 2;
    const std::array<Vec2, 9> around{Vec2{0, 0},          Vec2{rim, 0},        Vec2{-rim, 0},
                                     Vec2{0, rim},        Vec2{0, -rim},       Vec2{slant, slant},
                                     Vec2{-slant, slant}, Vec2{slant, -slant}, Vec2{-slant, -slant}};
    return std::ranges::all_of(around, [&](Vec2 step) {
        return std::ranges::any_of(badge,
                                   [&](const QuadAlpha& quad) { return quad.at(point + step) >= Coverage::kHides; });
    });
}

/// The judged nodes and what lies on them or what they run past, each pair once, in the order found.
struct Faults {
    std::vector<std::pair<const Node*, const Node*>> order;
    std::set<std::pair<const Node*, const Node*>> seen;

    void add(const Node& judged, const Node& upper) {
        const auto pair = std::make_pair(&judged, &upper);
        if (seen.insert(pair).second) order.push_back(pair);
    }
};

}  // namespace

std::vector<std::string> coveredOnScreen() {
    Coverage coverage;
    const std::vector<DrawnQuad>& quads = coverage.quads();

    std::vector<Judged> judged;
    std::unordered_map<const Node*, std::size_t> indexOf;
    for (const Node* node : shownMatches({"a text or a control", [](const Node& node) {
                                              return node.getOpacity() != 0 && (isText(node) || isControl(node));
                                          }})) {
        indexOf.emplace(node, judged.size());
        judged.push_back({node, {}});
    }
    for (std::size_t index = 0; index < quads.size(); ++index) {
        if (const auto owner = ownerOf(*quads[index].node, indexOf)) {
            judged[*owner].quads.push_back(index);
        }
    }

    Faults covered;
    Faults spilled;
    for (const Judged& one : judged) {
        const int least = isText(*one.node) ? kInk : Coverage::kHides;
        const Node* badge = isText(*one.node) ? badgeOf(*one.node) : nullptr;
        const std::vector<QuadAlpha> badgeQuads =
            badge != nullptr ? quadsOf(*badge, coverage) : std::vector<QuadAlpha>{};
        // A text hung over a picture's transparent part lies on what is drawn beneath it.
        if (badge != nullptr && !isWithinBadge(drawnPart(*one.node).center(), badgeQuads, 0)) badge = nullptr;
        const float rim = badge != nullptr ? rimOf(*badge) : 0;
        std::unordered_map<const Node*, bool> faultOf;
        const auto isFault = [&](const Node& upper) {
            const auto [verdict, isNew] = faultOf.try_emplace(&upper, false);
            if (isNew) verdict->second = mayNotCover(*one.node, upper, coverage);
            return verdict->second;
        };
        for (const std::size_t index : one.quads) {
            const bool mayBeHidden = coverage.mayBeHiddenAfter(index);
            if (!mayBeHidden && badge == nullptr) continue;
            coverage.forEachPixel(quads[index], [&](Pixel pixel, int alpha) {
                if (alpha < least) return;
                const int top = mayBeHidden ? coverage.hiddenAfter(index, pixel) : -1;
                if (top >= 0 && isFault(*quads[top].node)) {
                    covered.add(*one.node, thingOf(*quads[top].node));
                }
                if (badge != nullptr && !isWithinBadge(pixel.middle(), badgeQuads, rim)) spilled.add(*one.node, *badge);
            });
        }
    }

    std::vector<std::string> found;
    for (const auto& [lower, upper] : covered.order) {
        const Rect upperBox = isText(*upper) || isControl(*upper) ? drawnPart(*upper) : drawnBox(*upper, coverage);
        found.push_back(fmt::format("{} lies on {}", describe(*upper, upperBox), describe(*lower, drawnPart(*lower))));
    }
    for (const auto& [text, badge] : spilled.order) {
        found.push_back(
            fmt::format("{} runs past {}", describe(*text, drawnPart(*text)), describe(*badge, drawnPart(*badge))));
    }
    return found;
}

}  // namespace test_support
