/*
 * Configures the timed exchange for food and records an event for each sale before the timed base
 * does its own work on it.
 */
#include "game/shop/convert_food.h"

#include "game/profile/resource_events_manager.h"

namespace game {

ConvertFood* ConvertFood::create() {
    return build<ConvertFood>();
}

ConvertFood::ConvertFood()
    : TimedExchangePanel({kKeyLastConvertFoodUpdateTime,
                          kKeyExtraSecondsConvertFood,
                          {kKeyConvertFoodOneBought, kKeyConvertFoodTwoBought, kKeyConvertFoodThreeBought}}) {}

bool ConvertFood::init() {
    // The first offer is free: 5,500 food for nothing, then 13,700 for 20 gems and 36,000 for 50.
    return TimedExchangePanel::init({.resource = ResourceId::Food,
                                     .offers = {{{5'500, 0}, {13'700, 20}, {36'000, 50}}},
                                     .cardPicture = "background-inApp-food.png",
                                     .dialogTitle = "Get Food???",
                                     .noun = "Foods",
                                     .activity = "ConvertFoodOpen"});
}

void ConvertFood::onExchanged(int offer) {
    ResourceEventsManager::getInstance().addEventForFood("gaeFoodEarn", "ConvertFood", "0", offerAt(offer).amount);
    // The override replaces the base's handler, so without this call the timed part would not hear
    // of the sale.
    TimedExchangePanel::onExchanged(offer);
}

}  // namespace game
