#include "tests/support/overlaps.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/engine.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/scroll_view.h"
#include "game/app/game_app.h"
#include "tests/support/covered.h"
#include "tests/support/layer_rules.h"
#include "tests/support/readable.h"
#include "tests/support/scene_search.h"

namespace test_support {
namespace {

using namespace engine;

/// Rounding of positions and of glyph boxes, and the soft edges of pictures.
constexpr float kSlack = 1;
/// In layout points: a button nearer a text's tile than this seems to lie on it, for pictures' edges are soft.
constexpr float kTileGap = 4;

/// A window, frame, tile or badge on which controls and texts are laid.
bool isFrame(const Node& node) {
    return dynamic_cast<const Sprite*>(&node) != nullptr && !isControl(node) && node.getOpacity() != 0 &&
           !isPartOfAControl(node);
}

/// A control whose picture is faded out is a touch catcher, not something a player sees.
bool isJudged(const Node& node) {
    return node.getOpacity() != 0 && faceOf(node).getOpacity() != 0 &&
           (isText(node) || isControl(node) || isFrame(node));
}

bool isSeen(const Rect& drawn) {
    return drawn.width > kSlack && drawn.height > kSlack;
}

/// A line's box holds the ascent and descent of every letter; most of a line's ink lies within its middle.
Rect inkOf(const Rect& lines) {
    constexpr float kUninked = 0.2F;
    const float margin = lines.height * kUninked;
    return {lines.x, lines.y + margin, lines.width, lines.height - 2 * margin};
}

struct Judged {
    enum class Kind { Text, Control, Frame };

    const Node* node;
    Kind kind;
    Rect drawn;
    /// A text's tile, which controls keep clear of too; the drawn part otherwise.
    Rect room;
};

using Kind = Judged::Kind;

// Faults.

/// One is part of the other, such as a button's caption or the fill of a bar.
bool areOneThing(const Judged& lower, const Judged& upper) {
    return lower.node->isWithin(upper.node) || upper.node->isWithin(lower.node);
}

/// The frame drawn around a list, which marks where the list scrolls. What scrolls is no frame.
bool isListFrame(const Judged& frame) {
    if (scrollViewAround(*frame.node) != nullptr || frame.drawn.width >= frameSize().width) return false;
    const Node* layer = layerOf(*frame.node);
    return !shownMatches({"a list in the frame",
                          [&](const Node& node) {
                              return dynamic_cast<const ScrollView*>(&node) != nullptr && layerOf(node) == layer &&
                                     frame.drawn.contains(node.getWorldBounds().center());
                          }})
                .empty();
}

/// A control laid on a list's frame lies wholly inside it or outside it, or it would seem to be one of the list's.
/// What the HUD draws over a pop-up keeps off the pop-up's window altogether.
std::optional<std::string_view> frameFault(const Judged& frame, const Judged& control) {
    if (layerOf(*frame.node) != layerOf(*control.node)) {
        const bool window = frame.drawn.width < frameSize().width && isSeen(frame.drawn.intersection(control.drawn));
        return window ? std::optional<std::string_view>{"lies on"} : std::nullopt;
    }
    if (!isSeen(frame.drawn.intersection(control.drawn)) || holds(frame.drawn, control.drawn) || !isListFrame(frame)) {
        return std::nullopt;
    }
    return "straddles the edge of";
}

Rect grown(const Rect& box, float margin) {
    return {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
}

/// A text, with the tile drawn for it, may be laid over a control, and a bar's fill within a text's tile, but
/// neither across the other's edge; nor may a button come so near a text's tile that they seem to touch. A control
/// drawn over the text's glyphs is judged by their pixels (`coveredOnScreen`).
std::optional<std::string_view> textFault(const Judged& text, const Judged& control, bool textAbove) {
    const bool keepsAGap = text.room != text.drawn && dynamic_cast<const ProgressBar*>(control.node) == nullptr;
    const Rect near = keepsAGap ? grown(text.room, kTileGap * game::GameApp::uiScaleFor(frameSize())) : text.room;
    if (isPartOfAControl(*text.node) || !isSeen(near.intersection(control.drawn)) || holds(control.drawn, text.room) ||
        holds(text.room, control.drawn) || (!textAbove && isSeen(text.drawn.intersection(control.drawn)))) {
        return std::nullopt;
    }
    return isSeen(text.room.intersection(control.drawn)) ? "crosses the edge of" : "touches";
}

/// What the later of two nodes does wrong to the earlier, if anything.
std::optional<std::string_view> faultOf(const Judged& lower, const Judged& upper) {
    if (areOneThing(lower, upper) || !areDrawnTogether(*lower.node, *upper.node) ||
        isPlacedOnEachOther(*lower.node, *upper.node)) {
        return std::nullopt;
    }
    const auto is = [&](Kind first, Kind second) { return lower.kind == first && upper.kind == second; };
    if (is(Kind::Frame, Kind::Control)) return frameFault(lower, upper);
    if (is(Kind::Text, Kind::Control)) return textFault(lower, upper, false);
    if (is(Kind::Control, Kind::Text)) return textFault(upper, lower, true);
    return std::nullopt;
}

std::string describe(const Judged& one) {
    return test_support::describe(*one.node, one.drawn);
}

}  // namespace

std::vector<std::string> overlapsOnScreen() {
    std::vector<Judged> judged;
    for (const Node* node : shownMatches({"a text, a control or a frame", isJudged})) {
        const Kind kind = isText(*node) ? Kind::Text : isControl(*node) ? Kind::Control : Kind::Frame;
        const Rect drawn = kind == Kind::Text ? inkOf(drawnPart(*node)) : drawnPart(*node);
        if (isSeen(drawn)) judged.push_back({node, kind, drawn, drawn});
    }

    // A tile about as large as its text's line is its room; a window that holds much else is not.
    for (Judged& text : judged) {
        const Node* badge = text.kind == Kind::Text ? badgeOf(*text.node) : nullptr;
        if (badge == nullptr) continue;
        const Rect tile = drawnPart(*badge);
        const Rect line = drawnPart(*text.node);
        if (tile.width <= 2 * line.width && tile.height <= 2 * line.height) text.room = tile;
    }
    std::vector<std::string> found = coveredOnScreen();
    // In draw order, so that the later lies on the earlier.
    for (auto lower = judged.begin(); lower != judged.end(); ++lower) {
        for (auto upper = lower + 1; upper != judged.end(); ++upper) {
            if (const auto fault = faultOf(*lower, *upper)) {
                found.push_back(fmt::format("{} {} {}", describe(*upper), *fault, describe(*lower)));
            }
        }
    }
    return found;
}

}  // namespace test_support
