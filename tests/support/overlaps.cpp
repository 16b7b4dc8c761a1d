#include "tests/support/overlaps.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/engine.h"
#include "engine/scene/color_layer.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/progress_bar.h"
#include "game/app/game_app.h"
#include "game/body/fighter_animation.h"
#include "game/campaign/map_design.h"
#include "game/campaign/uko_map.h"
#include "game/devtools/product_anim_test.h"
#include "game/devtools/sim_product_update.h"
#include "game/events/check_in_popup.h"
#include "game/events/tavern_troop_list.h"
#include "game/ui/alert_view.h"
#include "game/ui/scrollable_button.h"
#include "game/ui/store_panel.h"
#include "game/village/game_node.h"
#include "tests/support/readable.h"
#include "tests/support/scene_search.h"

namespace test_support {
namespace {

using namespace engine;

/// Rounding of positions and of glyph boxes, and the soft edges of pictures.
constexpr float kSlack = 1;
/// A badge or tile draws a rim around its inside, this share of its shorter side, which its text keeps off.
constexpr float kRimShare = 0.1F;
/// In layout points: a button nearer a text's tile than this seems to lie on it, for pictures' edges are soft.
constexpr float kTileGap = 4;

// What is drawn together.

/// A screen of its own, drawn over what lies beneath it: a panel, a dialog, the campaign hub, the daily bonus's
/// claim window, the tavern's drawer of creatures, or what the platform shows over the game.
bool isLayer(const Node& node) {
    return dynamic_cast<const game::StorePanel*>(&node) != nullptr ||
           dynamic_cast<const game::AlertView*>(&node) != nullptr ||
           dynamic_cast<const game::UKOMap*>(&node) != nullptr ||
           dynamic_cast<const game::CheckInPopup*>(&node) != nullptr ||
           dynamic_cast<const game::TavernTroopList*>(&node) != nullptr || &node == Engine::current().getOverlay();
}

/// The nearest layer that holds the node; outside every layer, what the scene holds it in: the HUD or the village.
const Node* layerOf(const Node& node) {
    const Node* scene = Engine::current().getScene();
    const Node* below = &node;
    for (const Node* ancestor = node.getParent(); ancestor != nullptr && ancestor != scene;
         ancestor = ancestor->getParent()) {
        if (isLayer(*ancestor)) return ancestor;
        below = ancestor;
    }
    return below;
}

/// A pop-up dims what lies beneath it, so that the player sees only the pop-up.
bool isPopup(const Node& layer) {
    return std::ranges::any_of(layer.getChildren(), [](const Node* child) {
        return dynamic_cast<const ColorLayer*>(child) != nullptr && child->isVisible();
    });
}

/// Two nodes are judged together when they share a layer, or when the HUD draws the upper over a pop-up.
bool areDrawnTogether(const Node& lower, const Node& upper) {
    const Node* lowerLayer = layerOf(lower);
    const Node* upperLayer = layerOf(upper);
    return lowerLayer == upperLayer || (isPopup(*lowerLayer) && !isLayer(*upperLayer));
}

// What may not be covered.

bool isText(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    return label != nullptr && !label->getText().empty();
}

/// What a finger presses, and the bars that fill.
bool isControl(const Node& node) {
    return dynamic_cast<const Button*>(&node) != nullptr || dynamic_cast<const ProgressBar*>(&node) != nullptr ||
           dynamic_cast<const game::ScrollableButton*>(&node) != nullptr;
}

/// A caption or an icon drawn as part of a button is judged with its button.
bool isPartOfAControl(const Node& node) {
    return isWithin(node, isControl);
}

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

bool holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.right() <= outer.right() + kSlack &&
           inner.top() <= outer.top() + kSlack;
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

// Places that the game's own rules fix, where one thing lies on another. Each answers for a pair in draw order.

template <class T>
bool isChildOf(const Node& node) {
    return dynamic_cast<const T*>(node.getParent()) != nullptr;
}

/// A fight's damage and heal numbers, which hop outward from the fighter that they name.
bool isFloatingNumber(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    return label != nullptr && (label->getText().starts_with('-') || label->getText().starts_with('+')) &&
           dynamic_cast<const game::FighterStage*>(node.getParent()) != nullptr;
}

bool isExperienceBar(const Node& node) {
    return showsPicture(node, "xp-bar-frame.png") || showsPicture(node, "xp-bar-progress.png");
}

bool isTitled(const Node& button, std::string_view title) {
    const Node* caption = button.getChildByName("lblTitle");
    return caption != nullptr && wordFor(*caption) == title;
}

/// Each rule answers for a pair, whichever of the two is drawn first.
using PlacedPair = bool (*)(const Node& one, const Node& other);

const std::array<PlacedPair, 7> kPlacedOnEachOther{
    // The level badge stands 10 points from the window's left edge and the experience bar, under it, 25: the badge
    // covers the bar's left end.
    [](const Node& one, const Node& other) { return showsPicture(one, "xpr.png") && isExperienceBar(other); },
    // The developer's "Products" button stands 215 points left of the middle, on the experience bar of a layout
    // 1024 points wide.
    [](const Node& one, const Node& other) { return isTitled(one, "Products") && isExperienceBar(other); },
    // A battle's Fight button hangs 60 points below its node's middle, over the node's rim, on the battle map and
    // the tower's: the two share the battle's tag.
    [](const Node& one, const Node& other) {
        return one.getParent() == other.getParent() && one.getTag() == other.getTag() && one.getTag() != Node::kNoTag &&
               isControl(one) && isControl(other);
    },
    // A fighter's level badge stands on the left end of its own life bar, so that the level lies across the fill's
    // edge. The level still keeps within its badge, which is judged on its own.
    [](const Node& one, const Node& other) {
        return showsPicture(one, "life-bar-over.png") && other.getName() == "levelLabel" &&
               other.getParent()->getParent() == one.getParent();
    },
    // A blow's number rises over the fighters, their bars and the hub's buttons for a moment.
    [](const Node& one, const Node& /*other*/) { return isFloatingNumber(one); },
    // The village's buildings stand where its plan puts them, each picture with room around its drawing: their
    // boxes' corners meet, the buildings do not.
    [](const Node& one, const Node& other) {
        return isChildOf<game::GameNode>(one) && isChildOf<game::GameNode>(other);
    },
    // The developer's viewer and upgrade simulator, which no player reaches, keep the places of their own rules.
    [](const Node& one, const Node& /*other*/) {
        return isOn<game::ProductAnimTest>(one) || isOn<game::SimProductUpdate>(one);
    },
};

bool isPlacedOnEachOther(const Node& lower, const Node& upper) {
    return std::ranges::any_of(kPlacedOnEachOther,
                               [&](PlacedPair rule) { return rule(lower, upper) || rule(upper, lower); });
}

// Faults.

/// Both stand on one middle, and one holds the other.
bool isLaidOn(const Rect& one, const Rect& other) {
    const Vec2 apart = one.center() - other.center();
    return std::abs(apart.x) <= kSlack && std::abs(apart.y) <= kSlack && (holds(one, other) || holds(other, one));
}

/// One is part of the other, such as a button's caption or the fill of a bar; or the upper is laid on the lower as
/// its new face, such as a node that opens over the locked one, or a creature put into its slot.
bool areOneThing(const Judged& lower, const Judged& upper) {
    return lower.node->isWithin(upper.node) || upper.node->isWithin(lower.node) ||
           (lower.kind == upper.kind && isLaidOn(lower.drawn, upper.drawn));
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
/// neither across the other's edge; nor may a button come so near a text's tile that they seem to touch.
std::optional<std::string_view> textFault(const Judged& text, const Judged& control) {
    const bool keepsAGap = text.room != text.drawn && dynamic_cast<const ProgressBar*>(control.node) == nullptr;
    const Rect near = keepsAGap ? grown(text.room, kTileGap * game::GameApp::uiScaleFor(frameSize())) : text.room;
    if (isPartOfAControl(*text.node) || !isSeen(near.intersection(control.drawn)) || holds(control.drawn, text.room) ||
        holds(text.room, control.drawn)) {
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
    if (is(Kind::Text, Kind::Control)) return textFault(lower, upper);
    if (is(Kind::Control, Kind::Text)) return textFault(upper, lower);
    if (lower.kind == upper.kind && lower.kind != Kind::Frame && isSeen(lower.drawn.intersection(upper.drawn))) {
        return "lies on";
    }
    return std::nullopt;
}

/// The node itself when it draws a picture, or the picture that it holds over its whole box.
const Node* pictureOf(const Node& node) {
    if (dynamic_cast<const Sprite*>(&node) != nullptr || dynamic_cast<const Button*>(&node) != nullptr) return &node;
    const Rect box{0, 0, node.getContentSize().width, node.getContentSize().height};
    for (const Node* child : node.getChildren()) {
        if (dynamic_cast<const Sprite*>(child) != nullptr && child->getBounds() == box) return child;
    }
    return nullptr;
}

/// The badge, tile or frame drawn for a text: its parent, when that is a picture seen with the text's middle well
/// inside it. A text hung on an icon's edge is the icon's caption, not its content.
const Node* frameFor(const Judged& text) {
    const Node* picture = text.node->getParent() != nullptr ? pictureOf(*text.node->getParent()) : nullptr;
    if (picture == nullptr || picture->getOpacity() == 0) return nullptr;
    const Rect frame = drawnPart(*picture);
    const Rect middle{frame.x + frame.width / 4, frame.y + frame.height / 4, frame.width / 2, frame.height / 2};
    return middle.contains(text.drawn.center()) ? picture : nullptr;
}

/// The inside of a badge or tile, within its rim. A button's title keeps to its own share of the button, and a window
/// or a screen holds its texts well inside anyway.
Rect insideOf(const Node& picture) {
    const Rect whole = faceOf(picture).getWorldBounds();
    if (dynamic_cast<const Button*>(&picture) != nullptr || whole.width >= frameSize().width / 4) return whole;
    return grown(whole, -kRimShare * std::min(whole.width, whole.height));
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

    std::vector<std::string> found;
    for (Judged& text : judged) {
        if (text.kind != Kind::Text) continue;
        const Node* picture = frameFor(text);
        if (picture == nullptr) continue;
        const Rect frame = drawnPart(*picture);
        // A tile about as large as its text's line is its room; a window that holds much else is not.
        const Rect line = drawnPart(*text.node);
        if (frame.width <= 2 * line.width && frame.height <= 2 * line.height) text.room = frame;
        // Judged by its whole picture, where a list's edge cuts off both.
        if (!holds(insideOf(*picture), text.drawn)) {
            found.push_back(fmt::format("{} runs past {}", describe(text), describe(*picture, frame)));
        }
    }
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
