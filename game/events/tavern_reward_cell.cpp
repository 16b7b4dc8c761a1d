/*
 * Builds a sprite from the backing picture and lays a quest's reward over it at fractions of the
 * picture's size, so the layout follows whatever backing is passed. The text is parsed by
 * shownTavernReward, whose fallback of resource 0 leaves the icon out and still shows the amount
 * "0".
 */
#include "game/events/tavern_reward_cell.h"

#include "game/events/tavern_rules.h"
#include "game/ui/store_panel.h"

namespace game {

Sprite* createTavernRewardCell(std::string_view picture, std::string_view rewards) {
    const ResourceAmount reward = shownTavernReward(rewards);
    Sprite* cell = Sprite::create(picture);
    const Size size = cell->getContentSize();
    if (reward.id != ResourceId{}) {
        Sprite* icon = addSprite(cell, resourceIcon(reward.id), {.at = Vec2{size.width / 2, size.height * 0.62F}});
        icon->setScale(scaleForWidth(icon, size.width * 0.58F));
    }
    cell->add(StorePanel::createHeadline(std::to_string(reward.amount), 25),
              {.at = Vec2{size.width / 2, size.height * 0.22F}, .name = "rewardAmount"});
    return cell;
}

}  // namespace game
