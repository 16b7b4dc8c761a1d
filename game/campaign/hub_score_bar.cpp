/*
 * Lays out the hub's status bar and tells where claimed resources should fly to. `init` keeps the
 * coin and food bars, which `placeOf` needs later.
 */
#include "game/campaign/hub_score_bar.h"

namespace game {

HubScoreBar* HubScoreBar::create() {
    return build<HubScoreBar>();
}

bool HubScoreBar::init() {
    constexpr float kSecondRow = 31;
    loadLevelBadge({100, -10});
    loadExperienceBar({135, -24});
    coinBar = loadResourceBar(ResourceId::Coins, 1, 0, coinBuyCallBack);
    foodBar = loadResourceBar(ResourceId::Food, 0, 0, foodBuyCallBack);
    // Evolution materials and bucks get their bars too, but these are hidden at once and not kept.
    loadResourceBar(ResourceId::EvoMaterials, 0, kSecondRow, {})->setVisible(false);
    loadResourceBar(ResourceId::Bucks, 1, kSecondRow, inAppCallBack)->setVisible(false);
    return true;
}

Vec2 HubScoreBar::placeOf(ResourceId resource) const {
    // Whatever is neither experience nor food goes to the coin bar.
    if (resource == ResourceId::Experience) return levelButton->getWorldBounds().center();
    return (resource == ResourceId::Food ? foodBar : coinBar)->toWorld({});
}

}  // namespace game
