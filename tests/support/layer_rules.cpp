#include "tests/support/layer_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/engine.h"
#include "engine/scene/color_layer.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/progress_bar.h"
#include "game/body/fighter_animation.h"
#include "game/body/one_time_animation.h"
#include "game/body/product_body.h"
#include "game/campaign/uko_map.h"
#include "game/devtools/product_anim_test.h"
#include "game/devtools/sim_product_update.h"
#include "game/events/check_in_popup.h"
#include "game/events/tavern_quest_start_panel.h"
#include "game/events/tavern_troop_list.h"
#include "game/shop/buy_product.h"
#include "game/ui/alert_view.h"
#include "game/ui/scrollable_button.h"
#include "game/ui/store_panel.h"
#include "tests/support/readable.h"
#include "tests/support/scene_search.h"

namespace test_support {

using namespace engine;

bool isText(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    return label != nullptr && !label->getText().empty();
}

bool isControl(const Node& node) {
    return dynamic_cast<const Button*>(&node) != nullptr || dynamic_cast<const ProgressBar*>(&node) != nullptr ||
           dynamic_cast<const game::ScrollableButton*>(&node) != nullptr;
}

bool isPartOfAControl(const Node& node) {
    return isWithin(node, isControl);
}

const Node& thingOf(const Node& node) {
    const Node* control = nullptr;
    const Node* body = nullptr;
    for (const Node* ancestor = &node; ancestor != nullptr; ancestor = ancestor->getParent()) {
        if (isControl(*ancestor)) control = ancestor;
        if (body == nullptr && dynamic_cast<const game::ProductBody*>(ancestor) != nullptr) body = ancestor;
    }
    return control != nullptr ? *control : body != nullptr ? *body : node;
}

bool isLayer(const Node& node) {
    return dynamic_cast<const game::StorePanel*>(&node) != nullptr ||
           dynamic_cast<const game::AlertView*>(&node) != nullptr ||
           dynamic_cast<const game::UKOMap*>(&node) != nullptr ||
           dynamic_cast<const game::CheckInPopup*>(&node) != nullptr ||
           dynamic_cast<const game::TavernTroopList*>(&node) != nullptr || &node == Engine::current().getOverlay();
}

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

namespace {

/// A pop-up dims what lies beneath it, so that the player sees only the pop-up.
bool isPopup(const Node& layer) {
    return std::ranges::any_of(layer.getChildren(), [](const Node* child) {
        return dynamic_cast<const ColorLayer*>(child) != nullptr && child->isVisible();
    });
}

}  // namespace

bool areDrawnTogether(const Node& lower, const Node& upper) {
    const Node* lowerLayer = layerOf(lower);
    const Node* upperLayer = layerOf(upper);
    return lowerLayer == upperLayer || (isPopup(*lowerLayer) && !isLayer(*upperLayer));
}

namespace {

// Places that the game's own rules fix, where one thing lies on another.

/// A fight's damage and heal numbers, which hop outward from the fighter that they name.
bool isFloatingNumber(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    return label != nullptr && (label->getText().starts_with('-') || label->getText().starts_with('+')) &&
           dynamic_cast<const game::FighterStage*>(node.getParent()) != nullptr;
}

auto isNamed(std::string_view name) {
    return [name](const Node& node) { return node.getName() == name; };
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

const std::array<PlacedPair, 14> kPlacedOnEachOther{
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
    // A fighter's level badge stands on the left end of its own life bar, over the fill's end. The level still keeps
    // within its badge, which is judged on its own.
    [](const Node& one, const Node& other) {
        return showsPicture(one, "life-bar-over.png") &&
               (other.getName() == "imglevelShow" || other.getName() == "levelLabel") &&
               other.isWithin(one.getParent());
    },
    // A full skill bar's glow blinks around the bar, over its fill.
    [](const Node& one, const Node& other) {
        return showsPicture(one, "fighter-skill-bar-glow.png") && other.getParent() == one.getParent();
    },
    // A blow's number rises over the fighters, their bars and the hub's buttons for a moment, and an effect, such
    // as a skill's, an elimination's or a level's, plays once over what it strikes or marks.
    [](const Node& one, const Node& /*other*/) {
        return isFloatingNumber(one) || dynamic_cast<const game::OneTimeAnimation*>(&one) != nullptr;
    },
    // A resource's icon stands on the right end of its bar, a little taller than the bar.
    [](const Node& one, const Node& other) {
        const Node* bar = one.getParent();
        const Node* menu = bar != nullptr ? bar->getChildByName("menuResource") : nullptr;
        return menu != nullptr && dynamic_cast<const Sprite*>(&one) != nullptr && other.isWithin(menu);
    },
    // A busy creature's card is shaded and marked over its level and stars.
    [](const Node& one, const Node& other) {
        return (one.getName() == "selShadeSpr" || one.getName() == "selMarkSpr") && other.isWithin(one.getParent());
    },
    // A fusion candidate's count hangs 10 points below its card's lower edge, over the edge.
    [](const Node& one, const Node& other) {
        return wordFor(one).find("fusion-creation-slot-available-") != std::string::npos &&
               other.isWithin(one.getParent());
    },
    // The tutorial's hand points at what to press, laid over it, and so does the summon's arrow on its first card.
    [](const Node& one, const Node& /*other*/) {
        return one.getName() == "Arrow" || isWithin(one, isNamed("Arrow")) ||
               (showsPicture(one, "btn-right.png") && isOn<game::BuyProduct>(one));
    },
    // A collected day's tile is shaded and marked over its amount.
    [](const Node& one, const Node& other) {
        return showsPicture(one, "daily-bonus-shadow.png") && other.isWithin(one.getParent());
    },
    // A battle's boss stands 30 points above its node's middle on the map, and a tower floor's creature 20 points
    // above its floor's (40 below, on the floors not current): over the node and its number.
    [](const Node& one, const Node& other) {
        if (dynamic_cast<const game::ProductBody*>(&one) == nullptr || !isControl(other)) return false;
        const Node* standing = one.getParent()->getName() == "bossMarker" ? one.getParent() : &one;
        return standing->getParent() == other.getParent() &&
               std::abs(standing->getPosition().x - other.getPosition().x) < 1;
    },
    // The tavern's list of creatures, shown, stands 200 points below the middle of the quest's panel, over its Start
    // 150 points below; a tap beside the list hides it.
    [](const Node& one, const Node& other) {
        return showsPicture(one, "my-team-all-cards-back.png") && isOn<game::TavernQuestStartPanel>(one) &&
               (other.getName() == "startButton" || isWithin(other, isNamed("startButton")));
    },
    // The developer's viewer and upgrade simulator, which no player reaches, keep the places of their own rules.
    [](const Node& one, const Node& /*other*/) {
        return isOn<game::ProductAnimTest>(one) || isOn<game::SimProductUpdate>(one);
    },
};

/// The node itself when it draws a picture, or the picture that it holds over its whole box.
const Node* pictureOf(const Node& node) {
    if (dynamic_cast<const Sprite*>(&node) != nullptr || dynamic_cast<const Button*>(&node) != nullptr) return &node;
    const Rect box{0, 0, node.getContentSize().width, node.getContentSize().height};
    for (const Node* child : node.getChildren()) {
        if (dynamic_cast<const Sprite*>(child) != nullptr && child->getBounds() == box) return child;
    }
    return nullptr;
}

}  // namespace

bool isPlacedOnEachOther(const Node& one, const Node& other) {
    return std::ranges::any_of(kPlacedOnEachOther,
                               [&](PlacedPair rule) { return rule(one, other) || rule(other, one); });
}

const Node* badgeOf(const Node& text) {
    const Node* picture = text.getParent() != nullptr ? pictureOf(*text.getParent()) : nullptr;
    if (picture == nullptr || picture->getOpacity() == 0) return nullptr;
    const Rect badge = drawnPart(*picture);
    const Rect middle{badge.x + badge.width / 4, badge.y + badge.height / 4, badge.width / 2, badge.height / 2};
    return middle.contains(drawnPart(text).center()) ? picture : nullptr;
}

}  // namespace test_support
