/*
 * Builds the pictures that stand for a product: the card, its rows of stars and tiers, and a card
 * with a moving body. Both forms of the card come from one builder, which first sizes the card by
 * its scaled cell, because the pieces laid on it afterwards take their places from that size. A
 * piece that later code must find again carries a node name, and the names differ between owned
 * and catalogue cards.
 */
#include <algorithm>

#include "game/body/product_body.h"
#include "game/data/product_data.h"
#include "game/ui/scrollable_button.h"
#include "game/ui/store_panel.h"
#include "game/village/objects.h"

namespace game {
namespace {

// In layout points; each use multiplies it by uiScale().
constexpr float kPipGap = 5;
/// No species has more stars or tiers; the limit keeps a damaged row from building an endless row of pictures.
constexpr int kLongestRow = 20;

/// A row of equal pictures, standing on the node's origin.
Node* createRow(const std::string& picture, int count, float width, float gap) {
    // The content size is set anew for each picture and so ends at the right edge of the last one.
    // Three pictures 16 wide with a gap of 5 start at 0, 21 and 42, and the row is 58 wide. A
    // count of zero or less adds no pictures.
    Node* row = Node::create();
    for (int i = 0; i < std::min(count, kLongestRow); ++i) {
        Sprite* sprite = addSprite(row, picture);
        sprite->setScale(scaleForWidth(sprite, width));
        const Size size = sprite->getScaledSize();
        const float left = static_cast<float>(i) * (size.width + gap);
        sprite->setPosition(Vec2{left, 0} + size.center());
        row->setContentSize({left + size.width, size.height});
    }
    return row;
}

std::string cellPicture(const DBProductInfo& info) {
    return kReplaceElementIconPath + "btn-product-cell-element-" + std::to_string(info.element) + ".png";
}

// The flag hangs from the card's top edge, one flag's width in from the left: at a scale of 1 it
// is 20 wide with its centre at 30.
void addElementFlag(Node* card, int element, float k) {
    Sprite* flag = addSprite(card, elementFlag(element));
    flag->setScale(scaleForWidth(flag, 20 * k));
    const Size size = flag->getScaledSize();
    flag->setPosition({1.5F * size.width, card->getContentSize().height - size.height / 2});
}

void addLevelBadge(Node* card, const DBMyProduct* owned, float k) {
    const Size size = card->getContentSize();
    Sprite* badge = addSprite(card, kReplaceElementPath + "product-level-back.png",
                              {.at = Vec2{size.width - 20 * k, size.height - 20 * k}, .scale = k});
    if (owned == nullptr) {
        badge->add(StorePanel::createLabel("1", 20), {.at = middleOf(badge)});
        return;
    }
    // The badge stays in the tree at zero opacity because the level label hangs on it and takes
    // its place and scale from it.
    badge->setOpacity(0);
    badge->add(StorePanel::createLabel(std::to_string(Objects::productLevel(*owned)), 35)->outline(kBlack, 2),
               {.at = middleOf(badge) - Vec2{10, 0}, .color = kWhite});
}

/// The row's gap grows with the window whatever the card's scale, so a long row closes up to keep to its backing,
/// clear of the backing's round ends by this much on each side, in the card's points.
constexpr float kStarBackingEnd = 2.5F;

// Below two stars there is no gap to share out, and the division would be by zero. With a
// uiScale() of 1, five stars 16 wide in a room of 95 get (95 - 80) / 4 = 3.75 instead of 5. Stars
// wider than the room give a negative gap and overlap.
float starGap(int count, float starWidth, float room) {
    const float gap = kPipGap * uiScale();
    if (count < 2) return gap;
    return std::min(gap, (room - static_cast<float>(count) * starWidth) / static_cast<float>(count - 1));
}

Node* addStars(Node* card, const DBProductInfo& info, float k) {
    Sprite* backing = addSprite(card, kReplaceElementPath + "product-star-back.png", {.scale = k});
    const Vec2 middle{middleOf(card).x, backing->getScaledSize().height / 2};
    backing->setPosition(middle);
    const float starWidth = 16 * k;
    Node* stars = StorePanel::loadProductStar(
        info.star, starWidth, starGap(info.star, starWidth, backing->getScaledSize().width - 2 * kStarBackingEnd * k));
    // The row grows rightwards from its origin, so it is moved left by half its width to centre it
    // on the backing.
    return card->add(stars, {.at = middle - Vec2{middleOf(stars).x, 5 * k}});
}

// Both marks start hidden and are found by their names. The second is placed only after its scale
// is set, since its scaled size puts it in the card's lower left corner.
void addSelectionMarks(Node* card, float k) {
    addSprite(card, kReplaceStoreChooseTeamPath + "my-team-sel-shadow.png",
              {.at = middleOf(card), .scale = k, .name = "selShadeSpr", .visible = false});
    Sprite* mark = addSprite(card, kReplaceStoreChooseTeamPath + "my-team-sel-mark.png",
                             {.scale = k, .name = "selMarkSpr", .visible = false});
    mark->setPosition(mark->getScaledSize().center());
}

/// Without `owned` it is the catalogue's card.
Node* createCard(const DBProductInfo& info, const DBMyProduct* owned, bool unscaled) {
    const float k = unscaled ? 1 : uiScale();
    Node* card = Node::create();
    Node* cell = card->add(ScrollableButton::create(cellPicture(info)), {.scale = k, .name = "btnProductInfo"});
    // This must come before the pieces below, which read the card's size to place themselves.
    card->setContentSize(cell->getScaledSize());
    cell->setPosition(middleOf(card));

    Sprite* icon = addSprite(card, Objects::productIcon(info.productid),
                             {.at = middleOf(card), .name = owned != nullptr ? "Icon" : "imgIconSpr"});
    icon->setScale(scaleForWidth(icon, 90 * k));
    addElementFlag(card, info.element, k);
    addLevelBadge(card, owned, k);
    addStars(card, info, k)->setName(owned != nullptr ? "" : "starNode");
    addSelectionMarks(card, k);
    return card;
}

}  // namespace

Node* StorePanel::loadProductStar(int count, float starWidth, float gap) {
    return createRow(kReplaceElementPath + "product-star.png", count, starWidth, gap);
}

// Uses the plain gap; only the stars on a card close up to fit a backing.
Node* StorePanel::loadProductStar(const DBProductInfo& info, float starWidth) {
    return loadProductStar(info.star, starWidth, kPipGap * uiScale());
}

Node* StorePanel::loadProductTier(const DBProductInfo& info, const DBMyProduct& owned, float pipWidth) {
    Node* row = createRow(kReplaceElementPath + "tier-not-completed.png", info.max_tier, pipWidth, kPipGap * uiScale());
    int tier = 0;
    for (const Node* pip : row->getChildren()) {
        addSprite(row, kReplaceElementPath + "tier-completed.png",
                  {.at = pip->getPosition(),
                   .scale = pip->getScale(),
                   .name = "imgTierCompleted" + std::to_string(tier),
                   .visible = tier < owned.my_tier});
        ++tier;
    }
    return row;
}

Node* StorePanel::loadProductInfo(const DBProductInfo& info, bool unscaled) {
    return createCard(info, nullptr, unscaled);
}

Node* StorePanel::loadProductInfo(const ProductData& creature, bool unscaled) {
    // The pointer leads into `creature` and is needed only while the card is built, as the badge
    // keeps just the level's text.
    return createCard(creature.productInfo, creature.myProduct ? &*creature.myProduct : nullptr, unscaled);
}

// Resizes the icon of a card made by loadProductInfo, which has one of these two names. A share of
// 0.5 on a card 120 wide makes the icon 60 wide.
void StorePanel::setCreatureShare(Node* card, float share) {
    Node* icon = card->getChildByName("Icon");
    if (icon == nullptr) icon = card->getChildByName("imgIconSpr");
    icon->setScale(scaleForWidth(icon, share * card->getContentSize().width));
}

Node* StorePanel::loadProductIdealAnimSeq(const ProductData& creature) {
    Node* card = Node::create();
    Button* cell = createButton(cellPicture(creature.productInfo));
    // The cell is fully transparent here, yet it remains a button under the same name as on the
    // other cards, and it gives the body its middle.
    addButton(card, cell, {.at = middleOf(cell), .name = "btnProductInfo", .opacity = 0});
    cell->getParent()->setName("btnMenu");

    ProductBody* body = ProductBody::create(creature.productInfo.productid, Objects::productAgeLevel(), false);
    card->add(body, {.at = Vec2{middleOf(cell).x, 50 * uiScale()}, .scale = 0.8F, .anchor = kAnchorCenter});
    body->startNewAnimation(1);
    return card;
}

}  // namespace game
