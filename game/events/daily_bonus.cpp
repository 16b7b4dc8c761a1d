/*
 * Builds one calendar cell as a stack of centred sprites and switches its look between waiting,
 * available and collected. init makes the layers once, with glow, shadow and mark at opacity 0,
 * and the later calls change those opacities, run the glow's loop or add a countdown. The foot
 * chosen in init tells showCountdown how low it may reach.
 */
#include "game/events/daily_bonus.h"

#include <algorithm>

#include "game/ui/store_panel.h"

namespace game {
namespace {

/// The gold frame drawn around the reward, in the reward cell's own points.
constexpr float kRewardFrame = 7;
/// What the countdown's letters keep from that frame: their black outline and a point more.
constexpr float kCountdownMargin = 4;
constexpr std::string_view kStarRow = "stars";

Sprite* addPiece(Node* parent, const std::string& picture, std::optional<int> opacity = {}) {
    return addSprite(parent, kReplaceStoreDailyBonusPath + picture, {.at = middleOf(parent), .opacity = opacity});
}

}  // namespace

DailyBonus* DailyBonus::create(const DailyBonusData& reward) {
    return build<DailyBonus>(reward);
}

Sprite* DailyBonus::createRewardPicture(const DailyBonusData& reward) {
    // A type below 1 gets an empty sprite rather than null, so init can add it like any other
    // picture.
    if (reward.type < DailyBonusData::kBucks) return Sprite::create();
    // Creatures share picture 4: type 6 gives min(6, 4) = 4, and its 6 - 2 = 4 stars tell it from
    // the others.
    const int item = std::min<int>(reward.type, DailyBonusData::kFirstCreature);
    Sprite* picture = Sprite::create(kReplaceStoreDailyBonusPath + "daily-bonus-item-" + std::to_string(item) + ".png");
    Node* stars = StorePanel::loadProductStar(reward.stars(), 14, 2);
    picture->add(stars, {.at = Vec2{middleOf(picture).x - middleOf(stars).x, 5 * uiScale()}, .name = kStarRow});
    return picture;
}

bool DailyBonus::init(const DailyBonusData& reward) {
    Sprite* cell = addPiece(this, "daily-bonus-small-cell.png");
    setContentSize(cell->getContentSize());
    // addPiece centred the cell before this node took its size, so it is centred again here. The
    // layers below also need that size to be set first.
    cell->setPosition(middleOf(this));
    glow = addPiece(this, "daily-bonus-glow.png", 0);

    resourceCell = addPiece(this, "daily-bonus-resource-cell.png");
    Sprite* picture = resourceCell->add(createRewardPicture(reward), {.at = middleOf(resourceCell)});
    Label* amount = resourceCell->add(StorePanel::createHeadline(std::to_string(reward.quantity), 20, 2),
                                      {.at = Vec2{middleOf(resourceCell).x, 15}, .visible = reward.stars() == 0});
    foot = amount->isVisible() ? amount : picture->getChildByName(kStarRow);

    shadow = addPiece(this, "daily-bonus-shadow.png", 0);
    mark = addSprite(shadow, kReplaceStoreChooseTeamPath + "my-team-sel-mark.png", {.opacity = 0});
    mark->setPosition({middleOf(shadow).x, shadow->getContentSize().height - middleOf(mark).y});
    return true;
}

Label* DailyBonus::showCountdown(Label* countdown) {
    // In the cell's own points: the cell is scaled as a whole, so the countdown lies alike on it at every size.
    const Rect frame = resourceCell->getBounds();
    const float inside = kRewardFrame + kCountdownMargin;
    // The amount and the stars hang from different parents, so the foot's top goes through world
    // points into this node's own.
    const float floor = foot != nullptr ? toLocal(Vec2{0, foot->getWorldBounds().top()}).y : frame.y + kRewardFrame;
    const float ceiling = frame.top() - kRewardFrame;
    // A frame 100 points wide leaves 100 - 2 * (7 + 4) = 78 for the letters.
    countdown->fitWidth(frame.width - 2 * inside);
    return add(countdown, {.at = Vec2{frame.center().x, (floor + ceiling) / 2}});
}

void DailyBonus::makeItAvailable() {
    glow->setOpacity(kOpaque);
    glow->runAction(act::loop({act::fadeOut(0.5F), act::fadeIn(0.5F)}));
}

void DailyBonus::markItAsCollected() {
    // The loop has to stop first, or its next step would bring the glow back.
    glow->stopAllActions();
    glow->setOpacity(0);
    shadow->setOpacity(kOpaque);
    mark->setOpacity(kOpaque);
}

}  // namespace game
