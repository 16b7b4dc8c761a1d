/*
 * Shows the six gem bundles as a table of cards that slides into place when the panel opens. The
 * identifiers in kBundles select catalogue units, and fillCard draws each from its picture, title,
 * gem amount and price.
 */
#include "game/shop/in_app_panel.h"

#include <algorithm>

#include "game/data/reward_data.h"

namespace game {
namespace {

// Each name must match an identifier in the catalogue; the order here is the order asked of the
// table.
constexpr std::string_view kBundles[] = {"bucks1", "bucks2", "bucks3", "bucks4", "bucks5", "bucks6"};
constexpr int kFallbackGems = 100;

int gemsOf(const InAppUnit& unit) {
    const std::vector<ResourceAmount> reward = RewardData::resourceReward(unit.reward);
    const auto gems = std::ranges::find(reward, ResourceId::Bucks, &ResourceAmount::id);
    // A reward without a Bucks entry is shown as 100 gems; this affects the label, not what is
    // granted.
    return gems != reward.end() ? gems->amount : kFallbackGems;
}

}  // namespace

InAppPanel* InAppPanel::create() {
    return build<InAppPanel>();
}

bool InAppPanel::init() {
    if (!initWithTouch()) return false;
    loadFullScreen("Get More Resources", kImagesSummonPath + "bg-summon.png");

    const float middle = panelSize.height / 2 - 45 * uiScale();
    TableView* table = loadTableView(kBundles, panelSize.width, middle - 600 * uiScale());
    // The table starts at middle - 600 and ends at middle - 170, a rise of 430 scaled units in 0.3
    // seconds.
    table->runAction(act::moveTo(0.3F, {table->getPosition().x, middle - 170 * uiScale()}));
    return true;
}

void InAppPanel::fillCard(Node* card, const InAppUnit& unit) {
    addCardButton(card, kReplaceInAppPurchasePath + "background-inApp.png");
    const Node* picture = addCardButton(card, kReplaceInAppPurchasePath + std::string(unit.identifier) + ".png");
    const Vec2 center = picture->getPosition();
    card->add(createLabel(unit.title, 32, false)->box(picture->getContentSize()), {.at = center + Vec2{0, -25}});

    Label* amount = card->add(createLabel(std::to_string(gemsOf(unit)), 34), {.at = center + Vec2{20, -70}});
    Sprite* gem = addSprite(amount, resourceIcon(ResourceId::Bucks));
    // The gem is a child of the label and so follows it. A gem 40 wide gets x = -22, which leaves
    // its right edge 2 units before the text.
    gem->setPosition({-middleOf(gem).x - 2, middleOf(amount).y});

    addPricePlate(card, center, "price-bg.png", unit);
}

}  // namespace game
