/*
 * Configures the timed exchange for coins: the constructor names the settings keys, and init
 * supplies the offers and the wording.
 */
#include "game/shop/convert_coin.h"

namespace game {

ConvertCoin* ConvertCoin::create() {
    return build<ConvertCoin>();
}

// The bought keys stand in offer order; swapping two would mark the wrong offer as taken.
ConvertCoin::ConvertCoin()
    : TimedExchangePanel({kKeyLastConvertCoinUpdateTime,
                          kKeyExtraSecondsConvertCoin,
                          {kKeyConvertCoinOneBought, kKeyConvertCoinTwoBought, kKeyConvertCoinThreeBought}}) {}

bool ConvertCoin::init() {
    return TimedExchangePanel::init({.resource = ResourceId::Coins,
                                     .offers = {{{10'000, 0}, {30'000, 20}, {100'000, 50}}},
                                     .cardPicture = "background-inApp-coin.png",
                                     .dialogTitle = "Get Coins???",
                                     .noun = "Coins",
                                     .activity = "ConvertCoinOpen"});
}

}  // namespace game
